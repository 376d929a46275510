#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/backend/Sdl.h"

// One quad or triangle of a frame, as a fingerprint of everything that decides its pixels.
struct DrawnShape {
    std::uint64_t Print = 0;
    SDL_Rect Bounds{};    // the pixels it may touch
    bool IsLive = false;  // its texture may change without a trace, so it counts as changed every frame
};

// Finds the parts of a target that a frame draws differently from the last, so that only they are drawn again and
// the rest stays as it is. Without a graphics card that spares most of a frame in which little moves.
class FrameDamage {
public:
    // The areas to draw again: none when nothing changed, the whole target when the last frame is not known or too
    // much changed. Shapes that are in both frames, in the same order, need no drawing.
    std::vector<SDL_Rect> Compare(std::vector<DrawnShape> shapes, const SDL_Rect& whole);
    // The next frame is drawn whole.
    void Forget() { isKnown = false; }

private:
    std::vector<DrawnShape> last;
    SDL_Rect lastWhole{};
    std::uint64_t lastReleases = 0;
    bool isKnown = false;
};

#pragma once

#include <vector>

#include "platform/render/backend/Sdl.h"

// What a square of a picture holds, judged with one pixel of its neighbours all round, so that filtering at its
// edges reads nothing else.
enum class CellLook { Clear, Flat, Opaque, Mixed };

// A picture cut into boxes of square cells that look alike.
class PictureCells {
public:
    struct Box {
        SDL_Rect Area;  // in pixels, from the top left
        CellLook Look;
        Pixel Color;  // the colour of a flat box
    };

    // Cells of `cellSize` pixels, merged along rows and then down the runs that match.
    PictureCells(const Picture& picture, int cellSize);

    const std::vector<Box>& Boxes() const { return boxes; }
    // The share of the picture's area that is flat.
    float FlatShare() const { return flatShare; }

private:
    std::vector<Box> boxes;
    float flatShare = 0;
};

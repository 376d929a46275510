#pragma once

#include <span>
#include <vector>

#include "platform/render/backend/TriangleBatch.h"

// The boxes of a picture that hold anything. Without a graphics card a clear pixel costs as much to blend as a
// painted one, and a wallpaper pattern is mostly clear. The solid middle of a large picture needs no blending at
// all, and spares the driver what lies under it.
class VisibleParts {
public:
    // Trims nothing.
    VisibleParts() = default;
    explicit VisibleParts(const Picture& picture);

    // Adds the triangles to the batch. Plain quads are cut down to these parts, and dropped when outside `clip`.
    // `paintIsSolid` says that the triangles hide what is behind them wherever the picture does.
    void Draw(TriangleBatch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              const SDL_Rect& clip, bool paintIsSolid) const;

private:
    struct Box {
        SDL_FPoint Min, Max;
    };

    bool SplitAroundSolidCore(const Picture& picture);

    // In texture coordinates; none when trimming is not worth it, or nothing is painted yet.
    std::vector<Box> boxes;
    // Whether the last box is opaque throughout.
    bool hasSolidCore = false;
};

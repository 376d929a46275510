#pragma once

#include <span>
#include <vector>

#include "platform/render/backend/PictureCells.h"
#include "platform/render/backend/TriangleBatch.h"

// The boxes of a picture that hold anything. Without a graphics card a clear pixel costs as much to blend as a
// painted one, and a wallpaper pattern is mostly clear. The solid middle of a large picture needs no blending at
// all, and spares the driver what lies under it; where it is of one colour, filling it is cheaper than sampling.
class VisibleParts {
public:
    // Trims nothing.
    VisibleParts() = default;
    explicit VisibleParts(const Picture& picture);

    // Adds the triangles to the batch, which is set for the picture. Plain quads are cut down to these parts, and
    // dropped when outside `clip`. `paintIsSolid` says that the triangles hide what is behind them wherever the
    // picture does.
    void Draw(TriangleBatch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              const SDL_Rect& clip, bool paintIsSolid) const;

private:
    struct Box {
        SDL_FPoint Min, Max;  // in texture coordinates
        CellLook Look = CellLook::Mixed;
        Pixel Color;  // of a flat box
    };

    void FindSolidCore(const Picture& picture);
    bool HasCore() const { return core.Min.x < core.Max.x; }
    bool SplitAroundSolidCore();
    void SplitIntoCells(const Picture& picture);
    const std::vector<Box>& BoxesFor(std::span<const SDL_Vertex> vertices) const;
    void CoverCore(TriangleBatch& batch, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip) const;

    // None when trimming is not worth it, or nothing is painted yet.
    std::vector<Box> boxes;
    // For quads that stand upright, on which boxes that meet on a line of the picture meet without a crack: flat parts
    // are filled.
    std::vector<Box> uprightBoxes;
    // The opaque middle of a large picture, less the rim that filtering blurs; empty when it has none.
    Box core;
};

#pragma once

#include <span>
#include <vector>

#include "platform/render/backend/TriangleBatch.h"

// The boxes of a picture that hold anything. Without a graphics card a clear pixel costs as much to blend as a
// painted one, and a wallpaper pattern is mostly clear.
class VisibleParts {
public:
    // Trims nothing.
    VisibleParts() = default;
    explicit VisibleParts(const Picture& picture);

    // Adds the triangles to the batch. Plain quads are cut down to these parts, and dropped when outside `clip`.
    void Draw(TriangleBatch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              const SDL_Rect& clip) const;

private:
    // In texture coordinates; none when trimming is not worth it, or nothing is painted yet.
    std::vector<SDL_FRect> boxes;
};

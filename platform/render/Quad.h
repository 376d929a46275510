#pragma once

#include <array>
#include <span>

#include "platform/render/Painter.h"

// A rectangle as two triangles.
namespace Quad {
inline constexpr int Indices[] = {0, 1, 2, 0, 2, 3};

// Whether the indices from `first` on make one quad of four vertices in a row.
inline bool StartsAt(std::span<const int> indices, std::size_t first) {
    if (first + std::size(Indices) > indices.size()) return false;
    for (std::size_t k = 0; k < std::size(Indices); ++k) {
        if (indices[first + k] != indices[first] + Indices[k]) return false;
    }
    return true;
}

inline std::array<Vertex, 4> Corners(const Rect& rect, const Rect& uv) {
    return {{{{rect.x, rect.y}, {uv.x, uv.y}},
             {{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y}},
             {{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y + uv.height}},
             {{rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.height}}}};
}
}  // namespace Quad

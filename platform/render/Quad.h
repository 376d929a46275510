#pragma once

#include <array>

#include "platform/render/Painter.h"

// A rectangle as two triangles.
namespace Quad {
inline constexpr int Indices[] = {0, 1, 2, 0, 2, 3};

inline std::array<Vertex, 4> Corners(const Rect& rect, const Rect& uv) {
    return {{{{rect.x, rect.y}, {uv.x, uv.y}},
             {{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y}},
             {{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y + uv.height}},
             {{rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.height}}}};
}
}  // namespace Quad

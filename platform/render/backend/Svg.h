#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/render/Picture.h"

namespace Svg {
// What one picture may hold, counted in its text before it is drawn: rasterising takes time for every element over the
// area it paints, and for every point of its outlines (bench/SvgBench.cpp). A few times what the largest shipped
// picture holds, 644 elements and 9,900 points.
constexpr std::size_t MaxElements = 2000;
constexpr std::size_t MaxPoints = 30000;  // two numbers of the text to a point

// The bound that the text passes, as words for a line, or nothing when it keeps within them.
std::optional<std::string> PassedBound(std::string_view svg);
// The root element's width and height, or else those of its view box; read without drawing anything.
std::optional<Vector2> ReadSize(std::string_view svg);
// Whether it says image-rendering="optimizeSpeed": a glow, say, that looks the same magnified.
bool IsSoft(std::string_view svg);
// Empty when the text cannot be drawn.
Picture Rasterize(std::string_view svg, int width, int height);
}  // namespace Svg

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/render/Picture.h"

namespace Svg {
// What one picture may hold, counted in its text before it is drawn: rasterising takes time for every element over the
// area it paints, and for every point of its outlines over the rows it spans (bench/SvgBench.cpp). About three times
// what the shipped pictures hold at most: 644 elements, 9,900 points, elements that together paint 9.2 times the
// picture's area, and outlines whose points span its height 794 times.
constexpr std::size_t MaxElements = 2000;
constexpr std::size_t MaxPoints = 30000;  // two numbers of the text to a point
constexpr double MaxPaintedArea = 30;     // in pictures' worth, as SvgCost.h counts it
constexpr double MaxOutlineSpan = 2500;   // points times the share of the height they span, as SvgCost.h counts it

// The bound that the text passes, as words for a line, or nothing when it keeps within them.
std::optional<std::string> PassedBound(std::string_view svg);
// The root element's width and height, or else those of its view box; read without drawing anything.
std::optional<Vector2> ReadSize(std::string_view svg);
// Whether it says image-rendering="optimizeSpeed": a glow, say, that looks the same magnified.
bool IsSoft(std::string_view svg);
// Empty when the text cannot be drawn.
Picture Rasterize(std::string_view svg, int width, int height);
}  // namespace Svg

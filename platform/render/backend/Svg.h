#pragma once

#include <optional>
#include <string_view>

#include "platform/math.h"
#include "platform/render/Picture.h"

namespace Svg {
// The root element's width and height, or else those of its view box; read without drawing anything.
std::optional<Vector2> ReadSize(std::string_view svg);
// Whether it says image-rendering="optimizeSpeed": a glow, say, that looks the same magnified.
bool IsSoft(std::string_view svg);
// Empty when the text cannot be drawn.
Picture Rasterize(std::string_view svg, int width, int height);
}  // namespace Svg

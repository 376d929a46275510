#pragma once

#include <cstddef>
#include <string>

// An SVG picture of `elements` elements, the root among them, and `points` points, the root's size among them, as
// the picture's bounds count them. Every path covers the whole square, and the rest of its points zigzag over its full
// height: as costly to draw as a picture of those counts can be. Needs four points for each path.
std::string FullSizeSvg(std::size_t elements, std::size_t points, int side);

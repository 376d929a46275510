#pragma once

#include <cstddef>
#include <string>

// An SVG picture of `elements` elements, the root among them, and `points` points, the root's size among them, as
// the picture's bounds count them, drawn as costly as a picture of those counts can be. `fullSize` of its paths cover
// the whole square, and `spanning` points of theirs (four each at least) zigzag over its full height; the other paths
// are dots just outside the picture, which hold the rest of the points (four each at least).
std::string FullSizeSvg(std::size_t elements, std::size_t points, int side, std::size_t fullSize, std::size_t spanning);

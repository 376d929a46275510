#pragma once

#include "tools/rooms/draw/Art.h"

// The crescents of a shape that are turned away from the light, which falls from the upper left.
std::vector<Polygon> ShadedRims(const Shape& shape);

// The art in one colour, grown by `margin` on every side.
Art Silhouette(const Art& art, Colour paint, double margin);

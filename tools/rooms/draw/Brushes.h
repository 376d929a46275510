#pragma once

#include "tools/rooms/draw/Art.h"
#include "tools/rooms/draw/Figures.h"

// Filled, outlined and shaded.
Art Solid(const Shape& shape, Colour paint);
// Filled, without an outline.
Art Flat(const Shape& shape, Colour paint);
Art Line(const Shape& shape, Colour paint = Ink, double width = 3);
Art Line(const char* path, Colour paint = Ink, double width = 3);
// A thick outlined line: legs, stems, handles.
Art Rod(const Shape& shape, Colour paint, double width = 6);
Art Rod(const char* path, Colour paint, double width = 6);
Art Dot(double x, double y, double radius, Colour paint = Ink);
// A glint of light.
Art Shine(const char* path);
// A solid with `pattern` painted on it and cut to its edge. The shape or every mark of the pattern must be convex.
Art Painted(const Shape& shape, Colour paint, const Art& pattern);
// A solid with stripes, upright at 0 degrees and level at 90.
Art Striped(const Shape& shape, Colour paint, Colour stripe, double width, double degrees = 0);

// The art and its mirror image.
Art Pair(const Art& art);
// Copies `step` apart, centred on the origin.
Art Row(const Art& art, int count, double step);
// Copies `step` apart, from the origin upwards.
Art Stack(const Art& art, int count, double step);
// Copies turned `step` degrees apart, centred on the upright.
Art Fan(const Art& art, int count, double step);
// A copy at each point of "x,y x,y ...".
Art Scatter(const Art& art, const char* points);

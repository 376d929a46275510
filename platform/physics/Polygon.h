#pragma once

#include <vector>

#include "platform/math.h"

// A closed outline; its last point joins its first.
using Path = std::vector<Vector2>;

namespace Polygon {

// Positive for a counter-clockwise outline.
float SignedArea(const Path& path);
// Whether the point lies inside by the even-odd rule, so a path inside another cuts a hole in it.
bool Contains(const std::vector<Path>& paths, Vector2 point);
// Keeps only the points that lie further than the tolerance from the line through their neighbours' kept points.
Path Simplify(const Path& path, float tolerance);
// Convex pieces of an outline, counter-clockwise, none with more than maxPoints points (three or more). One that
// crosses or touches itself gives the pieces of its convex hull. Empty for an outline without area or with a point
// that is no number.
std::vector<Path> ConvexPieces(const Path& path, int maxPoints);

}  // namespace Polygon

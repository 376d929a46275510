#pragma once

#include <vector>

#include "tools/rooms/draw/Point.h"

using Polygon = std::vector<Point>;

Bounds BoundsOf(const Polygon& polygon);
Polygon Anticlockwise(Polygon polygon);
bool Contains(const Polygon& polygon, Point point);
// How far a ray of unit `direction` runs before it meets an edge, at most `limit`.
double DistanceToEdge(const Polygon& polygon, Point from, Point direction, double limit);
// The part of `subject` that lies inside the convex `window`.
Polygon Clipped(Polygon subject, const Polygon& window);
// The same run of points without those that make no visible difference.
Polygon Simplified(const Polygon& points);

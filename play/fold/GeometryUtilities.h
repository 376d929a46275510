#pragma once

#include <array>
#include <optional>

#include "platform/math.h"

// Lines and segments in the plane. A line is a point on it and a unit direction.
namespace Utilities::GeometryUtilities {

struct Projection {
    float DistanceToLine = 0;
    float DistanceProjected = 0;  // along the line from its pivot; negative behind it
    Vector2 ProjectedPoint;
};

float Cross(Vector2 a, Vector2 b);
// Both allow only the smallest float as a difference.
bool ApproximateZero(float value);
bool Approximately(float a, float b);

Vector2 CalculateProjectFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm);
float CalculateDistanceFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm);
Vector2 CalculateMirroredPoint(Vector2 pointToMirror, Vector2 lineAnchor, Vector2 lineDirectionNorm);
Projection ProjectFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm);
// Onto the whole line through the segment: the result may lie beyond its ends.
Projection ProjectFromPointToLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd);

// Ends count as part of a segment. Collinear segments meet in the middle of their overlap.
std::optional<Vector2> IntersectLineSegments2D(Vector2 p1start, Vector2 p1end, Vector2 p2start, Vector2 p2end);
// The corners of a rectangle around the origin, counter-clockwise from the bottom left.
std::array<Vector2, 4> Corners(Vector2 size);
// The first two points where a segment meets that rectangle's edges, tried in the order bottom, right, top, left.
std::optional<std::array<Vector2, 2>> CalculateIntersections(Vector2 size, Vector2 lineStart, Vector2 lineEnd);

}  // namespace Utilities::GeometryUtilities

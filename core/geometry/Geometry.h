#pragma once

#include <array>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"

// Plane geometry. Rotations are degrees, counter-clockwise. A search that finds nothing gives false and a zero point.
namespace Geometry {

using Corners = std::array<Vector3, 4>;

// Each "within" bounds that line to the stretch between its two points. The z is taken along the first line.
bool LinesIntersection2D(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, bool withinLine1, bool withinLine2,
                         Vector3& intersection);
// Of the unbounded line's first two hits in edge order, the nearer to p1.
bool LineRectIntersection2D(Vector3 p1, Vector3 p2, const Corners& corners, Vector3& intersection);
bool LineRectIntersection2D(Vector3 p1, Vector3 p2, Vector3 center, Vector3 size, float rotation,
                            Vector3& intersection);
// Works in all three dimensions.
bool PointLineProjection2D(Vector3 p, Vector3 a, Vector3 b, bool withinLine, Vector3& projected);

// Top-left, bottom-left, bottom-right, top-right.
Corners GetRectCorners(Vector3 center, Vector3 size, float rotation);
// Top-left, top-right, bottom-right, bottom-left, in the world at z = 0.
Corners GetBoxColliderCorners(const BoxCollider2D& collider, const Transform& transform, float scale = 1.0f);

Vector2 Rotate(Vector2 v, float rotation);
Vector3 GetLocalPos(Vector3 pos, float rotation);

bool ArePerpendicular2D(Vector3 a, Vector3 b);
bool AreParallel2D(Vector3 a, Vector3 b);
// 1 when perpendicular, else 0 when parallel, else -1.
int CheckVectorRelation2D(Vector3 a, Vector3 b);

float CalculateArea(const std::vector<Vector2>& points);
// The largest path's area less all the others; -1 without paths.
float CalculatePolygonArea(const PolygonCollider2D& collider);

}  // namespace Geometry

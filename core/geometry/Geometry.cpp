/*
 * Solves line, projection and area questions with cross and dot products. The rectangle searches
 * reduce to LinesIntersection2D, called for one edge after another, so its rules for parallel
 * lines and segment ends hold for them too. The corner builders rotate half extents around a
 * centre, and the polygon area is put together from the areas of its single paths.
 */
#include "core/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geometry {
namespace {

bool IsOutsideSegment(float t) { return t < 0.0f || t > 1.0f; }

}  // namespace

bool LinesIntersection2D(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, bool withinLine1, bool withinLine2,
                         Vector3& intersection) {
    intersection = {};
    const Vector2 d1 = (p2 - p1).XY(), d2 = (p4 - p3).XY(), w = (p3 - p1).XY();
    const float denominator = Vector2::Cross(d2, d1);
    // The cross product is zero for parallel lines and when the two points of a line coincide.
    // Leaving here keeps both divisions below from meeting zero, and lines that lie on each other
    // count as no hit.
    if (std::abs(denominator) < Mathf::Epsilon) return false;

    // The position along the first line, 0 at p1 and 1 at p2. For (0,0)-(4,0) against (1,-1)-(1,1)
    // it is -2 / -8 = 0.25, which gives the point (1,0); the second line's position has the same
    // denominator.
    const float t = Vector2::Cross(d2, w) / denominator;
    if (withinLine1 && IsOutsideSegment(t)) return false;
    if (withinLine2 && IsOutsideSegment(Vector2::Cross(d1, w) / denominator)) return false;
    intersection = Mathf::LerpUnclamped(p1, p2, t);
    return true;
}

bool LineRectIntersection2D(Vector3 p1, Vector3 p2, const Corners& corners, Vector3& intersection) {
    intersection = {};
    float best = std::numeric_limits<float>::max();
    int hits = 0;
    for (size_t i = 0; i < corners.size() && hits < 2; ++i) {
        Vector3 hit;
        // The edge is bounded and the line is not; the modulo joins the last corner to the first
        // to close the outline.
        if (!LinesIntersection2D(p1, p2, corners[i], corners[(i + 1) % corners.size()], false, true, hit)) continue;
        ++hits;
        if (const float distance = Vector3::Distance(p1, hit); distance < best) {
            best = distance;
            intersection = hit;
        }
    }
    return hits > 0;
}

bool LineRectIntersection2D(Vector3 p1, Vector3 p2, Vector3 center, Vector3 size, float rotation,
                            Vector3& intersection) {
    return LineRectIntersection2D(p1, p2, GetRectCorners(center, size, rotation), intersection);
}

bool PointLineProjection2D(Vector3 p, Vector3 a, Vector3 b, bool withinLine, Vector3& projected) {
    projected = {};
    const Vector3 ab = b - a;
    if (Mathf::Approximately(ab.SqrMagnitude(), 0.0f)) return false;
    // The share of ab at which p's perpendicular foot lies: p = (1,3) on (0,0)-(4,0) gives 4 / 16
    // = 0.25, so the foot is (1,0).
    const float t = Vector3::Dot(p - a, ab) / ab.SqrMagnitude();
    if (withinLine && IsOutsideSegment(t)) return false;
    projected = a + ab * t;
    return true;
}

Corners GetRectCorners(Vector3 center, Vector3 size, float rotation) {
    const Vector3 half = size / 2.0f;
    const auto corner = [&](float x, float y) { return center + Rotate({x, y}, rotation); };
    return {corner(-half.x, half.y), corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y)};
}

Corners GetBoxColliderCorners(const BoxCollider2D& collider, const Transform& transform, float scale) {
    const Vector2 half = collider.Size * scale / 2.0f;
    // The matrix has unit scale, so the half extents are stretched by `scale` alone and not by the
    // transform.
    const Matrix placed =
        Matrix::TRS(transform.TransformPoint(collider.Offset * scale), transform.EulerAngles(), Vector3::One());
    const auto corner = [&](float x, float y) { return Vector3(placed.MultiplyPoint({x, y}).XY()); };
    return {corner(-half.x, half.y), corner(half.x, half.y), corner(half.x, -half.y), corner(-half.x, -half.y)};
}

Vector2 Rotate(Vector2 v, float rotation) { return GetLocalPos(v, rotation).XY(); }

Vector3 GetLocalPos(Vector3 pos, float rotation) {
    return Matrix::Rotation({0.0f, 0.0f, rotation}).MultiplyVector(pos);
}

bool ArePerpendicular2D(Vector3 a, Vector3 b) { return Mathf::Approximately(Vector2::Dot(a.XY(), b.XY()), 0.0f); }

bool AreParallel2D(Vector3 a, Vector3 b) { return Mathf::Approximately(Vector2::Cross(a.XY(), b.XY()), 0.0f); }

int CheckVectorRelation2D(Vector3 a, Vector3 b) {
    // A zero vector passes both tests and gives 1, because perpendicular is asked first.
    if (ArePerpendicular2D(a, b)) return 1;
    return AreParallel2D(a, b) ? 0 : -1;
}

// Shoelace sum over the closed outline; the absolute value makes the winding direction irrelevant.
// A 2 by 3 rectangle from the origin sums to 0 + 6 + 6 + 0 = 12 and gives 6. An empty list gives
// 0.
float CalculateArea(const std::vector<Vector2>& points) {
    float doubled = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) doubled += Vector2::Cross(points[i], points[(i + 1) % points.size()]);
    return std::abs(doubled / 2.0f);
}

float CalculatePolygonArea(const PolygonCollider2D& collider) {
    float largest = -1.0f;
    float holes = 0.0f;
    for (const auto& path : collider.Paths) {
        const float area = CalculateArea(path);
        // Adds the smaller of this area and the largest so far, and nothing for the first path,
        // where `largest` is still -1. Areas 2, 10, 3 add 0, 2 and 3, so the result is 10 - 5 = 5
        // in whatever order they come.
        holes += std::clamp(largest, 0.0f, area);
        largest = std::max(largest, area);
    }
    return largest - holes;
}

}  // namespace Geometry

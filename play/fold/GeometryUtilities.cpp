/*
 * Projects points onto lines and intersects segments with plain vector algebra. The projection and
 * mirror functions all go through one dot-product projection, which holds only for a direction of
 * length 1. The rectangle test walks the edges and hands each to the segment intersection, which
 * has a separate path for collinear segments.
 */
#include "play/fold/GeometryUtilities.h"

#include <algorithm>
#include <cmath>

namespace Utilities::GeometryUtilities {
namespace {

// For two segments on one line, given as the first one's direction `r`, the second's `s`, and the step `q` between
// their starts: how far along the first the middle of their overlap lies.
std::optional<float> MiddleOfOverlap(Vector2 r, Vector2 s, Vector2 q) {
    const float rr = r.SqrMagnitude();
    // A first segment without length gives no direction to measure along, and the divisions below
    // would be by zero.
    if (rr == 0) return std::nullopt;
    // Positions are fractions of `r`, 0 at its start and 1 at its end. With r = (4, 0), s = (4, 0)
    // and q = (2, 0) the second segment spans 0.5 to 1.5, the overlap 0.5 to 1, and the result is
    // 0.75.
    float start = Vector2::Dot(q, r) / rr;
    float end = start + Vector2::Dot(s, r) / rr;
    // A second segment that runs the opposite way has its ends in reverse, and the overlap test
    // needs the lower one first.
    if (Vector2::Dot(s, r) < 0) std::swap(start, end);
    if (!(start <= 1 && end >= 0)) return std::nullopt;
    return Mathf::Lerp(std::max(start, 0.0f), std::min(end, 1.0f), 0.5f);
}

bool IsWithinSegment(float t) { return t >= 0 && t <= 1; }

}  // namespace

float Cross(Vector2 a, Vector2 b) { return Vector2::Cross(a, b); }

bool ApproximateZero(float value) { return std::abs(value) < Mathf::Epsilon; }

bool Approximately(float a, float b) { return ApproximateZero(a - b); }

Vector2 CalculateProjectFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm) {
    return ProjectFromPointToLine(point, linePivot, directionNorm).ProjectedPoint;
}

float CalculateDistanceFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm) {
    return ProjectFromPointToLine(point, linePivot, directionNorm).DistanceToLine;
}

Vector2 CalculateMirroredPoint(Vector2 pointToMirror, Vector2 lineAnchor, Vector2 lineDirectionNorm) {
    // The projection lies midway between a point and its image, so twice the projection less the
    // point is the image.
    return CalculateProjectFromPointToLine(pointToMirror, lineAnchor, lineDirectionNorm) * 2 - pointToMirror;
}

Projection ProjectFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm) {
    const float along = Vector2::Dot(point - linePivot, directionNorm);
    const Vector2 foot = linePivot + directionNorm * along;
    return {.DistanceToLine = Vector2::Distance(point, foot), .DistanceProjected = along, .ProjectedPoint = foot};
}

Projection ProjectFromPointToLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd) {
    return ProjectFromPointToLine(point, lineStart, (lineEnd - lineStart).Normalized());
}

std::optional<Vector2> IntersectLineSegments2D(Vector2 p1start, Vector2 p1end, Vector2 p2start, Vector2 p2end) {
    const Vector2 r = p1end - p1start;
    const Vector2 s = p2end - p2start;
    const Vector2 q = p2start - p1start;
    const float d = Cross(r, s);
    std::optional<float> t;
    if (!ApproximateZero(d)) {
        // Solves p1start + r * t = p2start + s * u. Crossing both sides with `s` removes u and
        // leaves t; crossing with `r` leaves u. Both must lie within 0 to 1 for the segments to
        // meet.
        const float crossing = Cross(q, s) / d;
        if (IsWithinSegment(crossing) && IsWithinSegment(Cross(q, r) / d)) t = crossing;
    } else if (ApproximateZero(Cross(q, r))) {
        t = MiddleOfOverlap(r, s, q);
    }
    if (!t) return std::nullopt;
    return p1start + r * *t;
}

std::array<Vector2, 4> Corners(Vector2 size) {
    const Vector2 half = size / 2;
    return {-half, Vector2{half.x, -half.y}, half, Vector2{-half.x, half.y}};
}

std::optional<std::array<Vector2, 2>> CalculateIntersections(Vector2 size, Vector2 lineStart, Vector2 lineEnd) {
    const auto corners = Corners(size);
    std::array<Vector2, 2> hits;
    size_t hitCount = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto hit = IntersectLineSegments2D(lineStart, lineEnd, corners[i], corners[(i + 1) % corners.size()]);
        if (hit) hits[hitCount++] = *hit;
        // Stopping at two keeps `hitCount` within the array.
        if (hitCount == hits.size()) return hits;
    }
    return std::nullopt;
}

}  // namespace Utilities::GeometryUtilities

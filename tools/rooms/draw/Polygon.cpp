/*
 * Measures, clips and thins polygons given as lists of points, where the last point joins back to
 * the first. Thinning differs: it treats the list as an open run and keeps both ends. Cross
 * products tell the sides of an edge apart, and a small epsilon absorbs rounding.
 */
#include "tools/rooms/draw/Polygon.h"

namespace {

constexpr double SimplifyTolerance = 0.21;
constexpr double Epsilon = 1e-6;

Point After(const Polygon& polygon, size_t index) { return polygon[(index + 1) % polygon.size()]; }

// Keeps the point farthest from the chord and splits there until the rest lies within tolerance.
// Only the last point of a stretch is added, so the caller must have added the first.
void KeepCorners(const Polygon& points, size_t first, size_t last, Polygon& kept) {
    const Point chord = points[last] - points[first];
    size_t corner = first;
    double farthest = SimplifyTolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const Point offset = points[i] - points[first];
        // A run that ends where it began has a chord of no length, so the distance to its start is
        // used instead.
        const double distance =
            chord.Length() > Epsilon ? std::abs(chord.Cross(offset)) / chord.Length() : offset.Length();
        if (distance > farthest + Epsilon) {
            farthest = distance;
            corner = i;
        }
    }
    if (corner == first) return kept.push_back(points[last]);
    KeepCorners(points, first, corner, kept);
    KeepCorners(points, corner, last, kept);
}

}  // namespace

Bounds BoundsOf(const Polygon& polygon) {
    Bounds bounds;
    for (Point point : polygon) bounds.Include(point);
    return bounds;
}

Polygon Anticlockwise(Polygon polygon) {
    double area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += polygon[i].Cross(After(polygon, i));
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

bool Contains(const Polygon& polygon, Point point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = After(polygon, i);
        // Counts crossings to the right of the point. The uneven comparison counts a corner shared
        // by two edges once, and skips level edges before the division.
        if ((a.Y > point.Y) == (b.Y > point.Y)) continue;
        if (point.X < a.Towards(b, (point.Y - a.Y) / (b.Y - a.Y)).X) inside = !inside;
    }
    return inside;
}

double DistanceToEdge(const Polygon& polygon, Point from, Point direction, double limit) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point offset = polygon[i] - from, edge = After(polygon, i) - polygon[i];
        const double crossing = direction.Cross(edge);
        if (std::abs(crossing) < Epsilon) continue;
        const double distance = offset.Cross(edge) / crossing, along = offset.Cross(direction) / crossing;
        // The lower limit on distance ignores an edge that the ray starts on.
        if (distance > Epsilon && along >= -Epsilon && along <= 1 + Epsilon) limit = std::min(limit, distance);
    }
    return limit;
}

Polygon Clipped(Polygon subject, const Polygon& window) {
    const Polygon edges = Anticlockwise(window);
    for (size_t e = 0; e < edges.size(); ++e) {
        // Positive on the inner side. An edge of no length, as when a contour repeats its start,
        // has depth epsilon everywhere and cuts nothing.
        const auto depth = [&](Point point) { return (After(edges, e) - edges[e]).Cross(point - edges[e]) + Epsilon; };
        Polygon kept;
        for (size_t i = 0; i < subject.size(); ++i) {
            const Point a = subject[i], b = After(subject, i);
            if (depth(a) > 0) kept.push_back(a);
            // Depths of 3 and -1 put the crossing 3 / 4 of the way from a to b.
            if ((depth(a) > 0) != (depth(b) > 0)) kept.push_back(a.Towards(b, depth(a) / (depth(a) - depth(b))));
        }
        subject = std::move(kept);
    }
    return subject;
}

Polygon Simplified(const Polygon& points) {
    if (points.size() < 3) return points;
    Polygon kept{points.front()};
    KeepCorners(points, 0, points.size() - 1, kept);
    return kept;
}

/*
 * Geometry on closed paths, whose last point joins the first without repeating it. In
 * `ConvexPieces`, `Tidy` cleans the outline and makes it anticlockwise, `Triangles` cuts it up,
 * and `Merge` joins the triangles into larger convex pieces. An outline that crosses itself or
 * cannot be cut is replaced by its hull, which `Fans` divides. The steps after `Tidy` rely on its
 * winding, under which a positive `Turn` is a left turn and so a convex corner.
 */
#include "platform/physics/Polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float Epsilon = 1e-7f;

float Turn(Vector2 a, Vector2 b, Vector2 c) { return Vector2::Cross(b - a, c - b); }

float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.SqrMagnitude();
    const float t = length > 0 ? std::clamp(Vector2::Dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(point, a + ab * t);
}

// Marks the points between `from` and `to` (which may be the path's size, standing for its first point) to keep.
void MarkKept(const Path& path, size_t from, size_t to, float tolerance, std::vector<char>& keep) {
    // Douglas-Peucker with a stack of its own instead of recursion, so a long outline cannot
    // exhaust the call stack.
    std::vector<std::pair<size_t, size_t>> spans{{from, to}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        // Starting at the tolerance lets `at` move only for a point farther off than that; if none
        // is, the span collapses into its chord.
        float worst = tolerance;
        size_t at = a;
        for (size_t i = a + 1; i < b; ++i) {
            const float distance = DistanceToSegment(path[i], path[a], path[b % path.size()]);
            if (distance > worst) worst = distance, at = i;
        }
        if (at == a) continue;
        keep[at] = 1;
        spans.push_back({a, at});
        spans.push_back({at, b});
    }
}

// Without repeated points and points on a straight line, counter-clockwise.
Path Tidy(const Path& path) {
    Path tidy;
    for (Vector2 point : path) {
        if (tidy.empty() || tidy.back() != point) tidy.push_back(point);
    }
    while (tidy.size() > 1 && tidy.front() == tidy.back()) tidy.pop_back();
    // Removing a point can bring its neighbours into line, so the passes repeat until one removes
    // nothing.
    for (bool removed = true; removed && tidy.size() >= 3;) {
        removed = false;
        for (size_t i = 0; i < tidy.size() && tidy.size() >= 3; ++i) {
            const size_t n = tidy.size();
            if (std::abs(Turn(tidy[(i + n - 1) % n], tidy[i], tidy[(i + 1) % n])) <= Epsilon) {
                tidy.erase(tidy.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    if (Polygon::SignedArea(tidy) < 0) std::ranges::reverse(tidy);
    return tidy;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Turn(a, b, c), d2 = Turn(a, b, d), d3 = Turn(c, d, a), d4 = Turn(c, d, b);
    // Only a proper crossing counts: touching at an end or lying along each other gives a zero
    // turn.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool CrossesItself(const Path& path) {
    const size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            // The last edge ends where the first begins, so these two are neighbours and share a
            // point.
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(path[i], path[(i + 1) % n], path[j], path[(j + 1) % n])) return true;
        }
    }
    return false;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Expects an anticlockwise triangle. A point on its border counts as inside and so blocks the
    // ear.
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Ear clipping; empty when no ear is left to cut, as in an outline that touches itself.
std::vector<Path> Triangles(Path path) {
    std::vector<Path> triangles;
    while (path.size() > 3) {
        const size_t n = path.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vector2 a = path[(i + n - 1) % n], b = path[i], c = path[(i + 1) % n];
            if (Turn(a, b, c) <= Epsilon) continue;
            // Corners are told apart by value, so another point at the same spot as a corner does
            // not block the ear.
            const bool empty = std::ranges::none_of(
                path, [&](Vector2 p) { return p != a && p != b && p != c && InTriangle(p, a, b, c); });
            if (!empty) continue;
            triangles.push_back({a, b, c});
            path.erase(path.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) return {};
    }
    triangles.push_back(path);
    return triangles;
}

bool IsConvex(const Path& path) {
    const size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        if (Turn(path[i], path[(i + 1) % n], path[(i + 2) % n]) < -Epsilon) return false;
    }
    return true;
}

// The two pieces as one when they share an edge; empty otherwise.
Path Joined(const Path& first, const Path& second) {
    for (size_t k = 0; k < first.size(); ++k) {
        const Vector2 a = first[k], b = first[(k + 1) % first.size()];
        const auto m = std::ranges::find(second, b) - second.begin();
        const size_t count = second.size();
        // Both pieces run anticlockwise, so a shared edge goes from a to b in one and from b to a
        // in the other.
        if (static_cast<size_t>(m) == count || second[(m + 1) % count] != a) continue;
        Path joined;
        // For A B C and C B D the shared edge is B to C: this line gives C, A, B and the next adds
        // D.
        for (size_t i = 1; i <= first.size(); ++i) joined.push_back(first[(k + i) % first.size()]);
        for (size_t i = 2; i < count; ++i) joined.push_back(second[(m + i) % count]);
        return Tidy(joined);
    }
    return {};
}

// Joins neighbouring pieces while the result stays convex and small enough.
void Merge(std::vector<Path>& pieces, int maxPoints) {
    // A join changes the list, so the search starts over; with one piece fewer each time, it ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Path joined = Joined(pieces[i], pieces[j]);
                if (joined.size() < 3 || static_cast<int>(joined.size()) > maxPoints || !IsConvex(joined)) continue;
                pieces[i] = std::move(joined);
                pieces.erase(pieces.begin() + static_cast<long>(j));
                merged = true;
            }
        }
    }
}

Path ConvexHull(Path points) {
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Path hull;
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass builds the lower half from left to right, the second the upper half from
        // the reversed points. `start` keeps the second from removing points of the first.
        const size_t start = hull.size();
        for (Vector2 point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each half opens the other one, so it is dropped here.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// A convex outline cut into fans of at most maxPoints points.
std::vector<Path> Fans(const Path& convex, int maxPoints) {
    std::vector<Path> fans;
    // All fans share the first point, and each begins on the last point of the one before, which
    // leaves no gap. Ten points with a limit of 8 give 0 with 1 to 7, then 0 with 7 to 9.
    for (size_t start = 1; start + 1 < convex.size(); start += static_cast<size_t>(maxPoints) - 2) {
        Path fan{convex.front()};
        for (size_t i = start; i < convex.size() && fan.size() < static_cast<size_t>(maxPoints); ++i) {
            fan.push_back(convex[i]);
        }
        fans.push_back(std::move(fan));
    }
    return fans;
}

}  // namespace

float Polygon::SignedArea(const Path& path) {
    float doubled = 0;
    // The shoelace sum, positive when anticlockwise: the unit square from the origin gives (0 + 1
    // + 1 + 0) / 2 = 1.
    for (size_t i = 0; i < path.size(); ++i) doubled += Vector2::Cross(path[i], path[(i + 1) % path.size()]);
    return doubled / 2;
}

bool Polygon::Contains(const std::vector<Path>& paths, Vector2 point) {
    bool inside = false;
    for (const Path& path : paths) {
        for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            const Vector2 a = path[i], b = path[j];
            // Each edge crossed by a ray to the right flips the answer, so a path inside another
            // cuts a hole. The first test counts a shared corner once and rules out level edges,
            // which would divide by zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

Path Polygon::Simplify(const Path& path, float tolerance) {
    if (path.size() < 4) return path;
    // A closed path has no ends to start from, so the first point and the one farthest from it
    // split it into two chains.
    size_t far = 1;
    for (size_t i = 2; i < path.size(); ++i) {
        if (Vector2::Distance(path[i], path[0]) > Vector2::Distance(path[far], path[0])) far = i;
    }
    std::vector<char> keep(path.size(), 0);
    keep[0] = keep[far] = 1;
    MarkKept(path, 0, far, tolerance, keep);
    MarkKept(path, far, path.size(), tolerance, keep);
    Path kept;
    for (size_t i = 0; i < path.size(); ++i) {
        if (keep[i]) kept.push_back(path[i]);
    }
    return kept;
}

std::vector<Path> Polygon::ConvexPieces(const Path& path, int maxPoints) {
    // With a limit of 2, `Fans` would advance by 0 and never finish.
    maxPoints = std::max(maxPoints, 3);
    const auto isNumber = [](Vector2 point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (!std::ranges::all_of(path, isNumber)) return {};
    const Path outline = Tidy(path);
    if (outline.size() < 3) return {};
    const bool crosses = CrossesItself(outline);
    // The halves of a figure of eight can cancel out to an area of zero, so a crossing outline
    // skips this test and has its hull measured instead.
    if (!crosses && SignedArea(outline) <= Epsilon) return {};
    std::vector<Path> pieces = crosses ? std::vector<Path>{} : Triangles(outline);
    if (pieces.empty()) {
        const Path hull = ConvexHull(outline);
        return SignedArea(hull) > Epsilon ? Fans(hull, maxPoints) : std::vector<Path>{};
    }
    Merge(pieces, maxPoints);
    return pieces;
}

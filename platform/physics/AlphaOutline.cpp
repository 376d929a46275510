/*
 * Turns the alpha of a picture into a few simplified outlines. `EdgeMap` collects directed edges
 * around the solid pixels and chains them into loops, `SimplifyWithin` thins each loop, and
 * `Trace` filters them by area, sorts them and cuts the list. The direction of the edges matters
 * to the end: outer loops have a positive signed area and holes a negative one, so the test
 * against `minArea` also drops the holes.
 */
#include "platform/physics/AlphaOutline.h"

#include <algorithm>
#include <array>

namespace {

// Pixel edges between solid and clear, each with the solid side on its left, so outer outlines run anticlockwise.
class EdgeMap {
public:
    EdgeMap(const Picture& picture, std::uint8_t threshold)
        : width(picture.Width()), height(picture.Height()), outgoing(Vertices(), {-1, -1}) {
        const auto solid = [&](int x, int y) {
            // The pixel rows are stored from the top while y counts from the bottom, hence the
            // flip. Everything outside is clear, which closes the outlines at the border.
            return x >= 0 && y >= 0 && x < width && y < height &&
                   picture.Pixels()[static_cast<size_t>((height - 1 - y) * width + x)].a >= threshold;
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!solid(x, y)) continue;
                if (!solid(x, y - 1)) Add(x, y, x + 1, y);
                if (!solid(x + 1, y)) Add(x + 1, y, x + 1, y + 1);
                if (!solid(x, y + 1)) Add(x + 1, y + 1, x, y + 1);
                if (!solid(x - 1, y)) Add(x, y + 1, x, y);
            }
        }
    }

    // Every closed loop of edges.
    std::vector<Path> Loops() {
        std::vector<Path> loops;
        for (size_t first = 0; first < edges.size(); ++first) {
            if (edges[first].used) continue;
            Path loop;
            // Each corner has as many edges coming in as going out, so a walk runs out of free
            // edges only back where it began.
            for (int at = static_cast<int>(first); at >= 0 && !edges[static_cast<size_t>(at)].used; at = Next(at)) {
                edges[static_cast<size_t>(at)].used = true;
                loop.push_back(Point(edges[static_cast<size_t>(at)].from));
            }
            loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    struct Edge {
        int from, to;
        bool used = false;
    };

    size_t Vertices() const { return static_cast<size_t>((width + 1) * (height + 1)); }
    int Id(int x, int y) const { return y * (width + 1) + x; }
    Vector2 Point(int id) const { return {static_cast<float>(id % (width + 1)), static_cast<float>(id / (width + 1))}; }

    void Add(int x0, int y0, int x1, int y1) {
        auto& slots = outgoing[static_cast<size_t>(Id(x0, y0))];
        // Two edges leave a corner only where solid pixels touch diagonally, and never more, so
        // two slots are enough.
        slots[slots[0] < 0 ? 0 : 1] = static_cast<int>(edges.size());
        edges.push_back({Id(x0, y0), Id(x1, y1)});
    }

    Vector2 Direction(int edge) const {
        return Point(edges[static_cast<size_t>(edge)].to) - Point(edges[static_cast<size_t>(edge)].from);
    }

    // Where two parts touch only at a corner, turning left keeps them apart.
    int Next(int edge) const {
        const Vector2 direction = Direction(edge);
        // A quarter turn anticlockwise: heading right, (1, 0), gives up, (0, 1).
        const Vector2 left{-direction.y, direction.x};
        int next = -1;
        for (int candidate : outgoing[static_cast<size_t>(edges[static_cast<size_t>(edge)].to)]) {
            if (candidate < 0 || edges[static_cast<size_t>(candidate)].used) continue;
            if (next < 0 || Direction(candidate) == left) next = candidate;
        }
        return next;
    }

    // Declared before `outgoing`, because `Vertices()` reads both while `outgoing` is being built.
    int width, height;
    std::vector<std::array<int, 2>> outgoing;
    std::vector<Edge> edges;
};

Path SimplifyWithin(const Path& loop, const AlphaOutline::Limits& limits) {
    // The floor keeps the doubling below from sticking at zero. Each round starts from the full
    // loop, at 0.75, 1.5, 3 and so on, and ends at the latest when two points remain.
    const float start = std::max(limits.tolerance, 0.01f);
    Path simple = Polygon::Simplify(loop, start);
    for (float tolerance = start * 2; static_cast<int>(simple.size()) > std::max(limits.maxPoints, 3); tolerance *= 2) {
        simple = Polygon::Simplify(loop, tolerance);
    }
    return simple;
}

}  // namespace

std::vector<Path> AlphaOutline::Trace(const Picture& picture, const Limits& limits) {
    if (picture.Width() <= 0 || picture.Height() <= 0) return {};
    std::vector<Path> outlines;
    for (const Path& loop : EdgeMap(picture, limits.alphaThreshold).Loops()) {
        if (Polygon::SignedArea(loop) < limits.minArea) continue;
        Path simple = SimplifyWithin(loop, limits);
        // Simplifying can flatten a thin loop to two points or shrink it below the limit, so both
        // are tested again.
        if (simple.size() >= 3 && Polygon::SignedArea(simple) >= limits.minArea) outlines.push_back(std::move(simple));
    }
    std::ranges::stable_sort(outlines, std::ranges::greater(), Polygon::SignedArea);
    if (static_cast<int>(outlines.size()) > limits.maxShapes) outlines.resize(static_cast<size_t>(limits.maxShapes));
    return outlines;
}

/*
 * Finds the crescents of shade on a shape and builds one-colour silhouettes. Shading gathers
 * consecutive edges that face away from the light into runs, then closes them with an inner edge
 * traced back along the run. Silhouettes walk the marks from back to front and remember the solids
 * drawn so far, to skip details inside them.
 */
#include "tools/rooms/draw/Shading.h"

namespace {

// Must keep a length of 1, because ray distances are measured along it.
constexpr Point ToLight{-0.8, 0.6};
constexpr double SmallestShaded = 13.1;
constexpr double RimShare = 0.22;
constexpr double DeepestRim = 17;
constexpr double SampleStep = 3.01;

// The rim behind a run of edges that all face away from the light.
Polygon RimBehind(const Polygon& run, const Polygon& outline, double depth) {
    Polygon rim = run;
    for (size_t i = run.size() - 1; i > 0; --i) {
        const int samples = 1 + static_cast<int>((run[i] - run[i - 1]).Length() / SampleStep);
        for (int s = 0; s < samples; ++s) {
            // Samples sit mid-section, away from the corners: an edge of 10 gets 1 + 3 = 4, at
            // 0.125, 0.375 and so on.
            const Point from = run[i].Towards(run[i - 1], (s + 0.5) / samples);
            rim.push_back(from + ToLight * DistanceToEdge(outline, from, ToLight, depth));
        }
    }
    return Simplified(rim);
}

}  // namespace

std::vector<Polygon> ShadedRims(const Shape& shape) {
    Polygon outline = Anticlockwise(shape.Flattened());
    // The loop below closes the outline itself, so a repeated start point is dropped.
    if ((outline.front() - outline.back()).Length() < 0.01) outline.pop_back();
    const Bounds bounds = BoundsOf(outline);
    const double size = std::min(bounds.Width(), bounds.Height());
    if (size < SmallestShaded) return {};

    // Starting at the point nearest the light keeps a run from being split by the end of the list.
    const auto brightness = [](Point point) { return point.X * ToLight.X + point.Y * ToLight.Y; };
    std::ranges::rotate(outline, std::ranges::max_element(outline, {}, brightness));

    std::vector<Polygon> runs;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i], to = outline[(i + 1) % outline.size()];
        // On an anticlockwise outline a positive result means the edge faces away: the bottom of a
        // box, running along (1, 0), gives 0.6 and the top -0.6.
        if ((to - from).Cross(ToLight) < 1e-6) continue;
        if (runs.empty() || runs.back().back() != from) runs.push_back({from});
        runs.back().push_back(to);
    }
    // A shape 50 across gets rims up to 11 deep, while one of 100 stops at 17 instead of 22.
    for (Polygon& run : runs) run = RimBehind(run, outline, std::min(size * RimShare, DeepestRim));
    return runs;
}

Art Silhouette(const Art& art, Colour paint, double margin) {
    Art silhouette;
    std::vector<Polygon> covered;
    for (const Mark& mark : art.Marks()) {
        // Flat marks only decorate what is outlined, and a detail inside a solid adds nothing.
        if (mark.Kind == Mark::Style::Flat) continue;
        const Polygon points = mark.Contour.Flattened();
        const auto hides = [&](const Polygon& area) {
            return std::ranges::all_of(points, [&](Point point) { return Contains(area, point); });
        };
        if (mark.Kind != Mark::Style::Rod && std::ranges::any_of(covered, hides)) continue;
        if (mark.Kind == Mark::Style::Solid) {
            silhouette += Art(Mark{Mark::Style::Flat, mark.Contour, paint});
            covered.push_back(points);
        }
        // The margin counts twice because the stroke straddles the contour.
        silhouette += Art(Mark{Mark::Style::Line, mark.Contour, paint, mark.OuterWidth() + 2 * margin});
    }
    return silhouette;
}

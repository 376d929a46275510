/*
 * Turns shapes into marks and composes them into larger art. Rows, stacks and fans share one loop
 * that hands out offsets from the middle. Patterned solids are built in layers: flat paint, the
 * clipped pattern, then a clear solid that adds the outline and shading on top.
 */
#include "tools/rooms/draw/Brushes.h"

namespace {

bool IsConvex(const Shape& shape) {
    const Polygon points = Anticlockwise(shape.Flattened());
    for (size_t i = 0; i < points.size(); ++i) {
        const Point next = points[(i + 1) % points.size()], afterNext = points[(i + 2) % points.size()];
        // On an anticlockwise outline a right turn gives a negative cross product. The tolerance
        // lets straight runs and repeated points pass.
        if ((next - points[i]).Cross(afterNext - next) < -1e-6) return false;
    }
    return true;
}

Art Repeated(int count, const std::function<Art(double offsetFromMiddle)>& copy) {
    Art copies;
    // For 4 copies the offsets are -1.5, -0.5, 0.5 and 1.5.
    for (int i = 0; i < count; ++i) copies += copy(i - (count - 1) / 2.0);
    return copies;
}

}  // namespace

Art Solid(const Shape& shape, Colour paint) { return Art(Mark{Mark::Style::Solid, shape, paint}); }

Art Flat(const Shape& shape, Colour paint) { return Art(Mark{Mark::Style::Flat, shape, paint}); }

Art Line(const Shape& shape, Colour paint, double width) { return Art(Mark{Mark::Style::Line, shape, paint, width}); }

Art Line(const char* path, Colour paint, double width) { return Line(Path(path), paint, width); }

Art Rod(const Shape& shape, Colour paint, double width) { return Art(Mark{Mark::Style::Rod, shape, paint, width}); }

Art Rod(const char* path, Colour paint, double width) { return Rod(Path(path), paint, width); }

Art Dot(double x, double y, double radius, Colour paint) { return Flat(Disc(x, y, radius), paint); }

Art Shine(const char* path) { return Line(path, White.Faded(0.65), 5); }

Art Painted(const Shape& shape, Colour paint, const Art& pattern) {
    const Polygon area = shape.Flattened();
    Art painted = Flat(shape, paint);
    for (Mark mark : pattern.Marks()) {
        const bool fits = std::ranges::all_of(mark.Contour.Flattened(), [&](Point p) { return Contains(area, p); });
        // Clipping needs a convex window, and the overlap is the same whichever shape plays that
        // part. Marks that fit keep their curves, while clipped ones become polygons.
        if (!fits) mark.Contour = IsConvex(mark.Contour) ? Within(shape, mark.Contour) : Within(mark.Contour, shape);
        if (!mark.Contour.Pieces.empty()) painted += Art(mark);
    }
    return painted += Solid(shape, Clear);
}

Art Striped(const Shape& shape, Colour paint, Colour stripe, double width, double degrees) {
    const Bounds bounds = BoundsOf(shape.Flattened());
    // Width plus height is at least the diagonal, so the stripes cover the shape at any angle. A
    // 60 by 40 shape with stripes 10 wide has span 100 and gets 2 * 2 + 3 = 7 stripes, reaching 65
    // either side of the centre.
    const double span = bounds.Width() + bounds.Height();
    const int count = 2 * static_cast<int>(span / width / 4) + 3;
    const Art stripes = Row(Flat(Box(0, -span, width, 2 * span, 0), stripe), count, 2 * width);
    return Painted(shape, paint, stripes.Turned(degrees).At(bounds.Centre().X, bounds.Centre().Y));
}

Art Pair(const Art& art) { return {art.Flipped(), art}; }

Art Row(const Art& art, int count, double step) {
    return Repeated(count, [&](double offset) { return art.At(offset * step, 0); });
}

Art Stack(const Art& art, int count, double step) {
    // Adding half the count back undoes the centring, so the first copy stays at 0.
    return Repeated(count, [&](double offset) { return art.At(0, (offset + (count - 1) / 2.0) * step); });
}

Art Fan(const Art& art, int count, double step) {
    return Repeated(count, [&](double offset) { return art.Turned(offset * step); });
}

Art Scatter(const Art& art, const char* points) {
    Art copies;
    for (Point point : Path(points).Flattened()) copies += art.At(point.X, point.Y);
    return copies;
}

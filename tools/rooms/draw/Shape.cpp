/*
 * Builds contours and turns them into polygons. Straight and curved pieces go through the same
 * cubic formula, but a straight one needs just its end point.
 */
#include "tools/rooms/draw/Shape.h"

namespace {

Point OnCurve(Point start, const Shape::Piece& piece, double t) {
    const double s = 1 - t;
    return start * (s * s * s) + piece.Control1 * (3 * s * s * t) + piece.Control2 * (3 * s * t * t) +
           piece.End * (t * t * t);
}

int StepCount(Point start, const Shape::Piece& piece) {
    if (piece.IsStraight) return 1;
    const double length = (piece.Control1 - start).Length() + (piece.Control2 - piece.Control1).Length() +
                          (piece.End - piece.Control2).Length();
    // Steps grow with the square root of the length: 100 gives 12.
    return static_cast<int>(std::sqrt(length) + 2.01);
}

}  // namespace

Shape Shape::Through(const Polygon& points) {
    if (points.empty()) return {};
    Shape shape{points.front()};
    for (size_t i = 1; i < points.size(); ++i) shape.LineTo(points[i]);
    return shape;
}

void Shape::BendTo(Point control, Point end) {
    // Control points two thirds of the way to the single one make the cubic trace the same
    // quadratic curve.
    CurveTo(End().Towards(control, 2.0 / 3), end.Towards(control, 2.0 / 3), end);
}

Shape Shape::Mapped(const std::function<Point(Point)>& map) const {
    Shape mapped{map(Start), {}, IsClosed};
    for (const Piece& piece : Pieces) {
        mapped.Pieces.push_back({map(piece.Control1), map(piece.Control2), map(piece.End), piece.IsStraight});
    }
    return mapped;
}

Polygon Shape::Flattened() const {
    // `IsClosed` plays no part here: the start is repeated only if the last piece returns to it.
    Polygon points{Start};
    for (const Piece& piece : Pieces) {
        // Copied, since growing the list can move its points in memory.
        const Point start = points.back();
        const int steps = StepCount(start, piece);
        for (int i = 1; i <= steps; ++i) points.push_back(OnCurve(start, piece, static_cast<double>(i) / steps));
    }
    return points;
}

/*
 * Builds closed figures and open paths from corners, curves or short path texts. Domes, leaves,
 * drops, hearts and ovals are drawn at unit size, then stretched and moved into place; boxes,
 * stars and polygons share one corner-rounding routine. Symmetric outlines are written as a right
 * half and completed by walking its mirror image backwards.
 */
#include "tools/rooms/draw/Figures.h"

#include <sstream>
#include <stdexcept>

namespace {

// Control points this far towards the corner make a cubic follow a quarter circle.
constexpr double Roundness = 0.5523;

// The arc begins at the current end of the shape, so draw up to that point first. Both control
// points lie on the way to the corner, which makes the arc leave and arrive along the straight
// sides.
void RoundTo(Shape& shape, Point corner, Point end) {
    shape.CurveTo(shape.End().Towards(corner, Roundness), end.Towards(corner, Roundness), end);
}

Shape Rounded(const Polygon& corners, double rounding) {
    if (rounding <= 0) return Shape::Through(corners);
    const size_t count = corners.size();
    // Finds where the rounding meets the side towards a neighbour: 6 on a side of 20 gives a share
    // of 0.3. The cap of half a side keeps the roundings at its two ends from overlapping.
    const auto beside = [&](size_t index, size_t step) {
        const Point neighbour = corners[(index + step) % count];
        return corners[index].Towards(neighbour, std::min(0.5, rounding / (neighbour - corners[index]).Length()));
    };
    // Starting just past the last corner lets the final arc end on the first point.
    Shape shape{beside(count - 1, 1)};
    for (size_t i = 0; i < count; ++i) {
        // Skips the straight piece when two roundings meet in the middle of a side.
        if ((beside(i, count - 1) - shape.End()).Length() > 0.01) shape.LineTo(beside(i, count - 1));
        RoundTo(shape, corners[i], beside(i, 1));
    }
    return shape;
}

// Stretches a figure drawn around the origin and moves it to (x, y).
Shape Placed(const Shape& unit, double x, double y, double scaleX, double scaleY) {
    return unit.Mapped([=](Point point) { return Point{x + point.X * scaleX, y + point.Y * scaleY}; });
}

Point ReadPoint(std::istringstream& text) {
    Point point;
    char comma = 0;
    if (!(text >> point.X >> comma >> point.Y) || comma != ',') throw std::runtime_error("Bad path: " + text.str());
    return point;
}

}  // namespace

Shape Box(double x, double y, double width, double height, double rounding) {
    return Taper(x, y, width, width, height, std::min({rounding, width / 2, height / 2}));
}

Shape Taper(double x, double y, double footWidth, double topWidth, double height, double rounding) {
    const double top = y + height;
    return Rounded({{x - footWidth / 2, y}, {x + footWidth / 2, y}, {x + topWidth / 2, top}, {x - topWidth / 2, top}},
                   rounding);
}

Shape Dome(double x, double y, double width, double height) {
    return Placed(Symmetric("1,0 C 1,0.552 0.552,1 0,1"), x, y, width / 2, height);
}

Shape Arch(double x, double y, double width, double height) {
    // The half circle begins at the shoulder, so the height must be at least half the width to
    // keep it above the foot.
    const double left = x - width / 2, right = x + width / 2, top = y + height, shoulder = top - width / 2;
    Shape shape = Shape::Through({{left, y}, {right, y}, {right, shoulder}});
    RoundTo(shape, {right, top}, {x, top});
    RoundTo(shape, {left, top}, {left, shoulder});
    return shape;
}

Shape Leaf(double x, double y, double width, double height) {
    return Placed(Symmetric("0,0 C 0.7,0.2 0.62,0.7 0,1"), x, y, width, height);
}

Shape Drop(double x, double y, double width, double height) {
    return Placed(Symmetric("0,0 C 0.68,0 0.66,0.52 0,1"), x, y, width, height);
}

Shape Heart(double x, double y, double size) {
    return Placed(Symmetric("0,0 C 0.9,0.55 0.35,1.2 0,0.74"), x, y, size, size);
}

Shape Oval(double x, double y, double radiusX, double radiusY) {
    // A box of side 2 with rounding 1 has no straight sides left, only four quarter arcs.
    return Placed(Box(0, -1, 2, 2, 1), x, y, radiusX, radiusY);
}

Shape Disc(double x, double y, double radius) { return Oval(x, y, radius, radius); }

Shape Puff(double x, double y, double radiusX, double radiusY, int bumps) {
    const auto dent = [&](int index) {
        // The half step centres a bump on the top: 6 bumps put the dents at 30, 90 and so on up to
        // 330 degrees.
        const Point unit = Point{0, 1}.Turned(360 * (index + 0.5) / bumps);
        return Point{x + unit.X * radiusX, y + unit.Y * radiusY};
    };
    Shape shape{dent(0)};
    for (int i = 0; i < bumps; ++i) {
        // The dents run anticlockwise, so a turn of -90 degrees points outwards.
        const Point from = dent(i), to = dent(i + 1), bulge = (to - from).Turned(-90) * 0.45;
        shape.CurveTo(from.Towards(to, 0.05) + bulge, from.Towards(to, 0.95) + bulge, to);
    }
    return shape;
}

Shape Star(double x, double y, double radius, int points, double waist) {
    Polygon corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, starting with a tip at the top; five points put them 180 / 5
        // = 36 degrees apart.
        corners.push_back(Point{x, y} + Point{0, i % 2 ? radius * waist : radius}.Turned(180.0 * i / points));
    }
    return Rounded(corners, radius > 16 ? radius * 0.12 : 0);
}

Shape Poly(const char* corners, double rounding) { return Rounded(Path(corners).Flattened(), rounding); }

Shape Path(const char* steps) {
    std::istringstream text(steps);
    Shape shape{ReadPoint(text), {}, false};
    for (char step = 0; text >> step;) {
        if (step == 'Z') {
            shape.IsClosed = true;
        } else if (step == 'Q') {
            // Read into a variable first, because the order in which arguments are evaluated is
            // not fixed.
            const Point control = ReadPoint(text);
            shape.BendTo(control, ReadPoint(text));
        } else if (step == 'C') {
            const Point control1 = ReadPoint(text), control2 = ReadPoint(text);
            shape.CurveTo(control1, control2, ReadPoint(text));
        } else {
            // The character was the start of a coordinate, so it goes back for the number to be
            // read whole.
            text.unget();
            shape.LineTo(ReadPoint(text));
        }
    }
    return shape;
}

Shape Symmetric(const char* steps) {
    Shape shape = Path(steps);
    const Shape mirror = Placed(shape, 0, 0, -1, 1);
    if (mirror.End() != shape.End()) shape.LineTo(mirror.End());
    // Reversing a piece swaps its control points and ends it where it used to start. The dome's
    // curve comes back as C -0.552,1 -1,0.552 -1,0.
    for (size_t i = mirror.Pieces.size(); i-- > 0;) {
        const Shape::Piece& piece = mirror.Pieces[i];
        const Point end = i > 0 ? mirror.Pieces[i - 1].End : mirror.Start;
        shape.Pieces.push_back({piece.Control2, piece.Control1, end, piece.IsStraight});
    }
    shape.IsClosed = true;
    return shape;
}

Shape Segment(Point from, Point to) {
    Shape shape{from, {}, false};
    shape.LineTo(to);
    return shape;
}

Shape Within(const Shape& shape, const Shape& window) {
    // Without an overlap the result has no pieces, which pattern painting relies on to drop the
    // mark.
    return Shape::Through(Simplified(Clipped(shape.Flattened(), window.Flattened())));
}

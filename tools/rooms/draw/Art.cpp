/*
 * Builds drawings out of marks and transforms them by value: the transforms return a changed copy,
 * while `+=` appends in front. Position changes go through one mapping that moves contour and
 * pivot together, so a motion set before placing still turns about the right spot.
 */
#include "tools/rooms/draw/Art.h"

double Mark::OuterWidth() const {
    switch (Kind) {
        case Style::Solid: return InkWidth;
        case Style::Rod: return Width + 2 * InkWidth;
        default: return Width;
    }
}

Art::Art(std::initializer_list<Art> layers) {
    for (const Art& layer : layers) *this += layer;
}

Bounds Art::Extent() const {
    Bounds bounds;
    for (const Mark& mark : marks) {
        // A stroke straddles its contour, so half its width lies outside.
        for (Point point : mark.Contour.Flattened()) bounds.Include(point, mark.OuterWidth() / 2);
    }
    return bounds;
}

Art& Art::operator+=(const Art& front) {
    marks.insert(marks.end(), front.marks.begin(), front.marks.end());
    return *this;
}

Art Art::At(double x, double y) const {
    return Mapped([=](Point point) { return point + Point{x, y}; });
}

Art Art::Scaled(double factor) const {
    Art scaled = Mapped([=](Point point) { return point * factor; });
    for (Mark& mark : scaled.marks) {
        // A coloured rod of width 6 doubled becomes 12 wide, and 12 + 2 * 4 = 20 with its outline.
        if (mark.Paint != Ink) mark.Width *= factor;
    }
    return scaled;
}

Art Art::Turned(double degrees) const {
    return Mapped([=](Point point) { return point.Turned(degrees); });
}

Art Art::Flipped() const {
    return Mapped([](Point point) { return Point{-point.X, point.Y}; });
}

Art Art::Moving(Motion motion, double pivotX, double pivotY) const {
    Art moving = *this;
    for (Mark& mark : moving.marks) {
        mark.Moves = motion;
        mark.Pivot = {pivotX, pivotY};
    }
    return moving;
}

Art Art::Mapped(const std::function<Point(Point)>& map) const {
    Art mapped = *this;
    for (Mark& mark : mapped.marks) {
        mark.Contour = mark.Contour.Mapped(map);
        mark.Pivot = map(mark.Pivot);
    }
    return mapped;
}

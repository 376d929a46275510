/*
 * Holds a contour as a start point and a chain of pieces, where a piece begins at the end of the
 * one before.
 */
#pragma once

#include <functional>
#include <vector>

#include "tools/rooms/draw/Polygon.h"

// One contour of straight and cubic pieces, open or closed.
struct Shape {
    struct Piece {
        Point Control1;
        Point Control2;
        Point End;
        bool IsStraight = false;
    };

    Point Start;
    std::vector<Piece> Pieces;
    bool IsClosed = true;

    static Shape Through(const Polygon& points);

    Point End() const { return Pieces.empty() ? Start : Pieces.back().End; }
    // The control points sit on the ends, so mapping and sampling can treat the piece like a
    // curve.
    void LineTo(Point end) { Pieces.push_back({End(), end, end, true}); }
    void CurveTo(Point control1, Point control2, Point end) { Pieces.push_back({control1, control2, end}); }
    void BendTo(Point control, Point end);

    Shape Mapped(const std::function<Point(Point)>& map) const;
    Polygon Flattened() const;
};

#pragma once

#include "tools/rooms/draw/Shape.h"

// Figures that stand: `x` is their middle and `y` their foot.
Shape Box(double x, double y, double width, double height, double rounding = 6);
Shape Taper(double x, double y, double footWidth, double topWidth, double height, double rounding = 6);
// Half an ellipse; a negative height makes a bowl.
Shape Dome(double x, double y, double width, double height);
// A box with a half-round top.
Shape Arch(double x, double y, double width, double height);
Shape Leaf(double x, double y, double width, double height);
Shape Drop(double x, double y, double width, double height);
Shape Heart(double x, double y, double size);

// Figures around their centre.
Shape Oval(double x, double y, double radiusX, double radiusY);
Shape Disc(double x, double y, double radius);
// An ellipse with a scalloped edge: clouds, bushes, wool.
Shape Puff(double x, double y, double radiusX, double radiusY, int bumps);
Shape Star(double x, double y, double radius, int points = 5, double waist = 0.5);

// A polygon with rounded corners, from "x,y x,y ...".
Shape Poly(const char* corners, double rounding = 4);
// "x,y" is a straight piece, "Q x,y x,y" and "C x,y x,y x,y" are curves, and a final "Z" closes the path.
Shape Path(const char* steps);
// A path for the right half, closed by its mirror image.
Shape Symmetric(const char* steps);
Shape Segment(Point from, Point to);
// The part of `shape` inside the convex `window`.
Shape Within(const Shape& shape, const Shape& window);

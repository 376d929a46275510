/*
 * Supplies the vector arithmetic and bounding boxes that the drawing geometry is built on.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// A position in sprite pixels, y up.
struct Point {
    double X = 0;
    double Y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    Point operator*(double factor) const { return {X * factor, Y * factor}; }
    // Positive when `other` lies anticlockwise of this vector: (1, 0) with (0, 1) gives 1.
    double Cross(Point other) const { return X * other.Y - Y * other.X; }
    double Length() const { return std::sqrt(X * X + Y * Y); }
    Point Towards(Point other, double share) const { return *this + (other - *this) * share; }
    // Positive degrees turn anticlockwise: (1, 0) turned by 90 becomes (0, 1), up to rounding.
    Point Turned(double degrees) const {
        const double angle = degrees * std::numbers::pi / 180;
        return {X * std::cos(angle) - Y * std::sin(angle), X * std::sin(angle) + Y * std::cos(angle)};
    }
};

// The smallest upright rectangle around some points.
struct Bounds {
    // Starts inside out, so that the first point included sets both corners. With no points the
    // width stays at -2e9, so check for an empty drawing before using the size.
    Point Min{1e9, 1e9};
    Point Max{-1e9, -1e9};

    void Include(Point point, double margin = 0) {
        Min = {std::min(Min.X, point.X - margin), std::min(Min.Y, point.Y - margin)};
        Max = {std::max(Max.X, point.X + margin), std::max(Max.Y, point.Y + margin)};
    }
    double Width() const { return Max.X - Min.X; }
    double Height() const { return Max.Y - Min.Y; }
    Point Centre() const { return Min.Towards(Max, 0.5); }
    Bounds Grown(double margin) const { return {Min - Point{margin, margin}, Max + Point{margin, margin}}; }
};

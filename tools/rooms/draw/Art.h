#pragma once

#include <initializer_list>

#include "tools/rooms/draw/Colour.h"
#include "tools/rooms/draw/Shape.h"

// The weight of every outline, whatever the scale of the art.
inline constexpr double InkWidth = 4;

// How a part of a sticker moves once it is placed.
enum class Motion { Still, Sway, Swing, Spin, Bob, Flicker, Breathe };

// One stroke of the brush.
struct Mark {
    enum class Style {
        Solid,  // filled, outlined and shaded
        Flat,   // filled only
        Line,   // stroked
        Rod,    // stroked and outlined
    };

    Style Kind;
    Shape Contour;
    Colour Paint;
    double Width = 0;
    Motion Moves = Motion::Still;
    Point Pivot;

    // The whole width of the stroke along the contour, outline included.
    double OuterWidth() const;
};

// A drawing: marks from back to front. A prop stands on its origin, or hangs from it.
class Art {
public:
    Art() = default;
    explicit Art(Mark mark) : marks{std::move(mark)} {}
    Art(std::initializer_list<Art> layers);

    const std::vector<Mark>& Marks() const { return marks; }
    Bounds Extent() const;
    Art& operator+=(const Art& front);

    Art At(double x, double y) const;
    // Lines of ink keep their weight.
    Art Scaled(double factor) const;
    // Anticlockwise about the origin.
    Art Turned(double degrees) const;
    Art Flipped() const;
    Art Moving(Motion motion, double pivotX = 0, double pivotY = 0) const;

private:
    Art Mapped(const std::function<Point(Point)>& map) const;

    std::vector<Mark> marks;
};

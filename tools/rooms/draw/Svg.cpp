/*
 * Writes art as SVG text. Marks become path elements inside a group that sets the defaults: no
 * fill, strokes as wide as the ink, round ends and joins. Coordinates are rounded to tenths and
 * flipped, as SVG counts y downwards. A separate helper widens bounds to even coordinates for use
 * as a frame.
 */
#include "tools/rooms/draw/Svg.h"

#include <cstdio>

#include "tools/rooms/draw/Shading.h"

namespace {

// Close to the ink, so that it does not show where a rim overlaps an outline.
constexpr Colour Shade{0x6e2f52, 0.15};
// Settles values that sit exactly between two roundings the same way in every build.
constexpr double TieBreak = 1e-5;

std::string Number(double value, double precision = 10) {
    char text[32];
    // Rounds halves upwards, so 12.25 becomes 12.3 and -12.25 becomes -12.2; `%g` then drops
    // trailing zeros.
    std::snprintf(text, sizeof text, "%g", std::floor(value * precision + 0.5 + TieBreak) / precision);
    return text;
}

std::string Coordinates(Point point) { return Number(point.X) + " " + Number(-point.Y); }

std::string PathData(const Shape& shape) {
    std::string data = "M" + Coordinates(shape.Start);
    for (const Shape::Piece& piece : shape.Pieces) {
        data += piece.IsStraight ? "L" : "C" + Coordinates(piece.Control1) + " " + Coordinates(piece.Control2) + " ";
        data += Coordinates(piece.End);
    }
    return shape.IsClosed ? data + "Z" : data;
}

std::string Attribute(const std::string& name, const std::string& value) { return " " + name + "=\"" + value + "\""; }

std::string Paint(const std::string& role, Colour colour) {
    // With no attribute, the fill falls back to the `none` of the group.
    if (colour == Clear) return "";
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", colour.Rgb & 0xffffff);
    return Attribute(role, hex) + (colour.Alpha < 1 ? Attribute(role + "-opacity", Number(colour.Alpha, 100)) : "");
}

std::string Stroke(Colour colour, double width) {
    // The group already sets the ink width, so only other widths are written.
    return Paint("stroke", colour) + (width == InkWidth ? "" : Attribute("stroke-width", Number(width)));
}

std::string Element(const std::string& data, const std::string& style) {
    return data.empty() ? "" : "<path" + Attribute("d", data) + style + "/>\n";
}

std::string ShadeData(const Shape& shape) {
    std::string data;
    // Joining the rims in one path paints the translucent shade in a single pass.
    for (const Polygon& rim : ShadedRims(shape)) {
        if (rim.size() > 2) data += PathData(Shape::Through(rim));
    }
    return data;
}

std::string Elements(const Mark& mark) {
    const std::string data = PathData(mark.Contour);
    switch (mark.Kind) {
        case Mark::Style::Solid:
            return Element(data, Paint("fill", mark.Paint) + Stroke(Ink, InkWidth)) +
                   Element(ShadeData(mark.Contour), Paint("fill", Shade));
        case Mark::Style::Flat: return Element(data, Paint("fill", mark.Paint));
        case Mark::Style::Line: return Element(data, Stroke(mark.Paint, mark.Width));
        case Mark::Style::Rod:
            // The ink goes down first and shows as a border: a rod of width 6 is drawn over a line
            // of 14, leaving 4 on either side.
            return Element(data, Stroke(Ink, mark.OuterWidth())) + Element(data, Stroke(mark.Paint, mark.Width));
    }
    return "";
}

}  // namespace

std::string ToSvg(const Art& art, const Bounds& frame, double scale) {
    // The top edge becomes the smallest y after the flip: a frame from (-10, 0) to (10, 30) gives
    // `-10 -30 20 30`.
    const std::string viewBox =
        Coordinates({frame.Min.X, frame.Max.Y}) + " " + Number(frame.Width()) + " " + Number(frame.Height());
    std::string svg = "<svg" + Attribute("xmlns", "http://www.w3.org/2000/svg");
    svg +=
        Attribute("width", Number(frame.Width() * scale, 1)) + Attribute("height", Number(frame.Height() * scale, 1));
    svg += Attribute("viewBox", viewBox) + ">\n<g" + Attribute("fill", "none");
    svg += Attribute("stroke-width", Number(InkWidth)) + " stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const Mark& mark : art.Marks()) svg += Elements(mark);
    return svg + "</g>\n</svg>\n";
}

Bounds PixelFrame(const Bounds& bounds) {
    // Rounds outwards to even numbers: a minimum of 3.5 becomes 2 and a maximum of 5 becomes 6.
    // The tie-break moves a value that is already even one step further, so a minimum of 4 becomes
    // 2.
    const auto down = [](double value) { return 2 * std::floor(value / 2 - TieBreak); };
    return {{down(bounds.Min.X), down(bounds.Min.Y)}, {-down(-bounds.Max.X), -down(-bounds.Max.Y)}};
}

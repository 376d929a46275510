#include "platform/render/backend/SvgCost.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/backend/SvgText.h"

namespace {

using SvgText::Attribute;
using SvgText::NumberCount;
using SvgText::RootTag;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty = true;
    int points = 0;  // that the outline passes through or is drawn towards

    void Add(double x, double y) {
        ++points;
        if (isEmpty) {
            left = right = x, top = bottom = y, isEmpty = false;
            return;
        }
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    double Area() const { return isEmpty ? 0 : (right - left) * (bottom - top); }
};

// Where a transform puts a point: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Affine Then(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    Box Of(const Box& box) const {
        Box moved;
        for (const double x : {box.left, box.right}) {
            for (const double y : {box.top, box.bottom}) moved.Add(a * x + c * y + e, b * x + d * y + f);
        }
        moved.points = box.points;
        return moved;
    }
};

// Reads the numbers of a list or an outline as a drawing would, where "1.5.5" is two and "-1-2" too.
class Numbers {
public:
    explicit Numbers(std::string_view text) : text(text) {}

    void SkipSeparators() {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
    }
    bool IsAtEnd() {
        SkipSeparators();
        return at == text.size();
    }
    bool IsAtNumber() {
        SkipSeparators();
        return at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                                    text[at] == '+' || text[at] == '.');
    }
    std::optional<double> Next() {
        if (!IsAtNumber()) return std::nullopt;
        if (text[at] == '+') ++at;
        double value = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        // The drawing reads no "inf" or "nan", and a number beyond any size would count as none.
        if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
        at = end - text.data();
        return value;
    }
    // An arc's flag, which may stand right before the next number.
    std::optional<double> Flag() {
        SkipSeparators();
        if (at == text.size() || (text[at] != '0' && text[at] != '1')) return std::nullopt;
        return text[at++] - '0';
    }
    std::optional<char> Command() {
        SkipSeparators();
        if (at == text.size() || !std::isalpha(static_cast<unsigned char>(text[at]))) return std::nullopt;
        return text[at++];
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

// Every point and control point of an outline: its curves lie within them. Nothing when the outline cannot be read.
std::optional<Box> OutlineBounds(std::string_view data) {
    Numbers numbers(data);
    Box box;
    double x = 0, y = 0, startX = 0, startY = 0;
    std::optional<char> command = numbers.Command();
    if (!command && !numbers.IsAtEnd()) return std::nullopt;
    while (command) {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(*command)));
        const bool isRelative = *command != kind;
        const auto point = [&](std::optional<double> dx, std::optional<double> dy) {
            if (!dx || !dy) return false;
            const double px = isRelative ? x + *dx : *dx, py = isRelative ? y + *dy : *dy;
            box.Add(px, py);
            x = px, y = py;
            return true;
        };
        // The two numbers in the order of the text.
        const auto nextPoint = [&] {
            const std::optional<double> dx = numbers.Next();
            return point(dx, numbers.Next());
        };
        // A control point is passed on the way; the last point of each step is where the outline goes on from.
        const auto controls = [&](int count) {
            const double fromX = x, fromY = y;
            for (int i = 0; i < count; ++i) {
                const auto dx = numbers.Next(), dy = numbers.Next();
                if (!dx || !dy) return false;
                box.Add(isRelative ? fromX + *dx : *dx, isRelative ? fromY + *dy : *dy);
            }
            x = fromX, y = fromY;
            return nextPoint();
        };
        if (kind == 'Z') {
            x = startX, y = startY;
        } else {
            bool isFirst = true;
            do {
                bool isRead = true;
                switch (kind) {
                    case 'M':
                    case 'L':
                    case 'T': isRead = nextPoint(); break;
                    case 'H': {
                        const auto to = numbers.Next();
                        isRead = to && point(*to, isRelative ? 0 : y);
                        break;
                    }
                    case 'V': {
                        const auto to = numbers.Next();
                        isRead = to && point(isRelative ? 0 : x, *to);
                        break;
                    }
                    case 'C': isRead = controls(2); break;
                    case 'S':
                    case 'Q': isRead = controls(1); break;
                    case 'A': {
                        const auto rx = numbers.Next(), ry = numbers.Next(), turn = numbers.Next();
                        const auto large = numbers.Flag(), sweep = numbers.Flag();
                        const double fromX = x, fromY = y;
                        isRead = rx && ry && turn && large && sweep && nextPoint();
                        // An arc bulges at most its larger radius beyond either end.
                        if (isRead) {
                            const double reach = std::max(std::abs(*rx), std::abs(*ry));
                            for (const auto& [px, py] : {std::pair(fromX, fromY), std::pair(x, y)}) {
                                box.Add(px - reach, py - reach);
                                box.Add(px + reach, py + reach);
                            }
                        }
                        break;
                    }
                    default: return std::nullopt;
                }
                if (!isRead) return std::nullopt;
                // Only the first point of a move begins the outline that a close returns to.
                if (kind == 'M' && std::exchange(isFirst, false)) startX = x, startY = y;
            } while (numbers.IsAtNumber());
        }
        command = numbers.Command();
        if (!command && !numbers.IsAtEnd()) return std::nullopt;
    }
    return box;
}

// A number or a length in pixels; `fallback` when the tag has no such attribute, nothing when it is no number.
std::optional<double> Number(std::string_view tag, std::string_view name, std::optional<double> fallback = 0.0) {
    std::optional<std::string_view> text = Attribute(tag, name);
    if (!text) return fallback;
    if (text->ends_with("px")) text->remove_suffix(2);
    Numbers numbers(*text);
    const std::optional<double> value = numbers.Next();
    return value && numbers.IsAtEnd() ? value : std::nullopt;
}

// The bounds of what a shape paints, before its stroke; nothing when they cannot be told.
std::optional<Box> ShapeBounds(std::string_view name, std::string_view tag) {
    Box box;
    if (name == "path") return OutlineBounds(Attribute(tag, "d").value_or(""));
    if (name == "polyline" || name == "polygon") {
        Numbers numbers(Attribute(tag, "points").value_or(""));
        while (!numbers.IsAtEnd()) {
            const auto x = numbers.Next(), y = numbers.Next();
            if (!x || !y) return std::nullopt;
            box.Add(*x, *y);
        }
        return box;
    }
    std::vector<std::optional<double>> values;
    if (name == "rect") values = {Number(tag, "x"), Number(tag, "y"), Number(tag, "width"), Number(tag, "height")};
    if (name == "circle") values = {Number(tag, "cx"), Number(tag, "cy"), Number(tag, "r"), Number(tag, "r")};
    if (name == "ellipse") values = {Number(tag, "cx"), Number(tag, "cy"), Number(tag, "rx"), Number(tag, "ry")};
    if (name == "line") values = {Number(tag, "x1"), Number(tag, "y1"), Number(tag, "x2"), Number(tag, "y2")};
    if (values.empty()) return box;
    if (std::ranges::any_of(values, [](const auto& value) { return !value; })) return std::nullopt;
    const double a = *values[0], b = *values[1], c = *values[2], d = *values[3];
    // As the drawing makes their outlines: corners, a curve at each rounded corner, four curves round an ellipse.
    if (name == "rect") {
        box.Add(a, b), box.Add(a + c, b + d);
        box.points = Attribute(tag, "rx") || Attribute(tag, "ry") ? 16 : 4;
    } else if (name == "line") {
        box.Add(a, b), box.Add(c, d);
    } else {
        box.Add(a - std::abs(c), b - std::abs(d)), box.Add(a + std::abs(c), b + std::abs(d));
        box.points = 12;
    }
    return box;
}

// The widest stroke that any element or style of the picture asks for.
double WidestStroke(std::string_view svg) {
    double widest = 1;
    constexpr std::string_view Name = "stroke-width";
    for (auto at = svg.find(Name); at != svg.npos; at = svg.find(Name, at + 1)) {
        const std::string_view rest = svg.substr(at + Name.size());
        const auto value = rest.find_first_not_of(" \t\r\n=:\"'");
        if (value == rest.npos) break;
        if (const std::optional<double> found = Numbers(rest.substr(value)).Next())
            widest = std::max(widest, std::abs(*found));
    }
    return widest;
}

// What the picture shows: its view box, or else the square of its width and height from the origin.
std::optional<Box> ViewOf(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    if (tag.empty()) return std::nullopt;
    Numbers box(Attribute(tag, "viewBox").value_or(""));
    std::optional<double> left = box.Next(), top = box.Next(), width = box.Next(), height = box.Next();
    if (!left || !top || !width || !height) {
        left = top = 0;
        width = Number(tag, "width", std::nullopt), height = Number(tag, "height", std::nullopt);
    }
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    Box view;
    view.Add(*left, *top), view.Add(*left + *width, *top + *height);
    return view;
}

// Where the tag that begins at `at` ends, at its '>' outside any quotes.
std::size_t TagEnd(std::string_view svg, std::size_t at) {
    char quote = 0;
    for (; at < svg.size(); ++at) {
        const char c = svg[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        }
    }
    return svg.npos;
}

Box Widened(Box box, double reach) {
    box.left -= reach, box.top -= reach, box.right += reach, box.bottom += reach;
    return box;
}

// The share of the view's area that the box covers, and of its height.
std::pair<double, double> SharesOfView(const Box& box, const Box& view) {
    const double width = std::min(box.right, view.right) - std::max(box.left, view.left);
    const double height = std::min(box.bottom, view.bottom) - std::max(box.top, view.top);
    if (width <= 0 || height <= 0) return {0, 0};
    return {width * height / view.Area(), height / (view.bottom - view.top)};
}

// A transform's list of steps, "translate(10 20) scale(2)", as one; nothing when it cannot be read.
std::optional<Affine> TransformOf(std::string_view text) {
    constexpr double Radians = 3.14159265358979323846 / 180;
    Affine whole;
    for (auto at = text.find_first_not_of(" \t\r\n,"); at != text.npos; at = text.find_first_not_of(" \t\r\n,", at)) {
        const auto open = text.find('(', at), close = text.find(')', at);
        if (open == text.npos || close == text.npos || close < open) return std::nullopt;
        std::string_view name = text.substr(at, open - at);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
        Numbers numbers(text.substr(open + 1, close - open - 1));
        std::vector<double> values;
        while (!numbers.IsAtEnd() && values.size() < 6) {
            const std::optional<double> value = numbers.Next();
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        const auto value = [&](size_t i, double fallback) { return i < values.size() ? values[i] : fallback; };
        Affine step;
        if (values.empty() || !numbers.IsAtEnd()) return std::nullopt;
        if (name == "matrix" && values.size() == 6) {
            step = {values[0], values[1], values[2], values[3], values[4], values[5]};
        } else if (name == "translate") {
            step.e = values[0], step.f = value(1, 0);
        } else if (name == "scale") {
            step.a = values[0], step.d = value(1, values[0]);
        } else if (name == "rotate") {
            const double turn = values[0] * Radians, cx = value(1, 0), cy = value(2, 0);
            const Affine around{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
            step = Affine{1, 0, 0, 1, cx, cy}.Then(around).Then(Affine{1, 0, 0, 1, -cx, -cy});
        } else if (name == "skewX") {
            step.c = std::tan(values[0] * Radians);
        } else if (name == "skewY") {
            step.b = std::tan(values[0] * Radians);
        } else {
            return std::nullopt;
        }
        whole = whole.Then(step);
        at = close + 1;
    }
    return whole;
}

}  // namespace

SvgCost SvgCost::Of(std::string_view svg) {
    SvgCost cost;
    const std::optional<Box> view = ViewOf(svg);
    if (!view) return cost;
    const double reach = WidestStroke(svg) / 2;
    // Where each open element puts what it holds, the outermost first; nothing where a transform could not be read.
    std::vector<std::optional<Affine>> places{Affine{}};
    for (auto at = svg.find('<'); at != svg.npos; at = svg.find('<', at)) {
        if (svg.substr(at, 4) == "<!--") {
            at = svg.find("-->", at);
            continue;
        }
        const std::size_t end = TagEnd(svg, at);
        if (end == svg.npos) break;
        const std::string_view tag = svg.substr(at, end - at);
        at = end;
        if (tag.starts_with("</")) {
            if (places.size() > 1) places.pop_back();
            continue;
        }
        if (tag.starts_with("<!") || tag.starts_with("<?")) continue;
        const std::string_view name = tag.substr(1, tag.find_first_of(" \t\r\n/") - 1);
        std::optional<Affine> place = places.back();
        if (const std::optional<std::string_view> transform = Attribute(tag, "transform"); place && transform) {
            const std::optional<Affine> step = TransformOf(*transform);
            place = step ? std::optional(place->Then(*step)) : std::nullopt;
        }
        if (!tag.ends_with('/')) places.push_back(place);
        const std::optional<Box> bounds = ShapeBounds(name, tag);
        if (bounds && bounds->isEmpty) continue;
        const auto [area, height] =
            place && bounds ? SharesOfView(place->Of(Widened(*bounds, reach)), *view) : std::pair(1.0, 1.0);
        cost.PaintedArea += area;
        // An outline that cannot be followed has every two numbers of its tag for points.
        cost.OutlineSpan += height * static_cast<double>(bounds ? bounds->points : (NumberCount(tag) + 1) / 2);
    }
    return cost;
}

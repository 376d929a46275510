/*
 * Samples closed shapes and Bezier curves into lists of points. The circles and the ellipse differ
 * only in the two axes they hand to Ring. The side and sank curves work out a sideways or vertical
 * bend, which BentCurve turns into the middle control point of a quadratic curve.
 */
#include "core/geometry/PathGenerator.h"

#include <cmath>

#include "platform/log.h"

namespace PathGenerator {
namespace {

constexpr int MinCurvePoints = 3;

// Starts at the tip of `cosAxis` and turns towards `sinAxis`. The start is not repeated at the
// end: four points lie at 0, 90, 180 and 270 degrees. An amount of zero or less gives an empty
// list.
template <class Point>
std::vector<Point> Ring(Point center, Point cosAxis, Point sinAxis, int amount) {
    std::vector<Point> points;
    for (int i = 0; i < amount; ++i) {
        const float angle = 2.0f * Mathf::Pi / amount * i;
        points.push_back(center + cosAxis * std::cos(angle) + sinAxis * std::sin(angle));
    }
    return points;
}

template <size_t Count>
std::vector<Vector3> Bezier(int amount, const std::array<Vector3, Count>& controls) {
    std::vector<Vector3> points;
    for (int i = 0; i < amount; ++i) {
        // The test for the first point avoids 0 / 0 when one point is asked for; with more, the
        // last one has t = 1.
        const float t = i == 0 ? 0.0f : static_cast<float>(i) / (amount - 1);
        auto blend = controls;
        for (size_t left = Count - 1; left > 0; --left) {
            // Blends neighbours in place until one value is left; going upwards, blend[j + 1] is
            // still the old value when it is read. Controls 0, 10, 0 at t = 0.5 become 5, 5 and
            // then 5.
            for (size_t j = 0; j < left; ++j) blend[j] = blend[j] * (1.0f - t) + blend[j + 1] * t;
        }
        points.push_back(blend.front());
    }
    return points;
}

// `bend` moves the control point off the straight line, in lengths of that line.
std::vector<Vector3> BentCurve(Vector3 start, Vector3 end, int amount, Vector3 bend, float centerWeight) {
    if (amount < MinCurvePoints) {
        Log::Warning("The minimum value of amount must be 3");
        amount = MinCurvePoints;
    }
    // The curve's middle moves by half of what the control does: a bend of 0.4 on a line of length
    // 10 shifts the control by 4 and the middle by 2.
    const Vector3 control = Mathf::LerpUnclamped(start, end, centerWeight) + bend * Vector3::Distance(start, end);
    return QuadraticBezier(amount, {start, control, end});
}

}  // namespace

std::vector<Vector2> Circle(Vector2 center, float radius, int amount) {
    return Ellipse(center, radius, radius, amount);
}

std::vector<Vector3> CircleXY(Vector3 center, float radius, int amount) {
    return Ring(center, {radius, 0, 0}, {0, radius, 0}, amount);
}

std::vector<Vector3> CircleYZ(Vector3 center, float radius, int amount) {
    return Ring(center, {0, radius, 0}, {0, 0, radius}, amount);
}

std::vector<Vector3> CircleZX(Vector3 center, float radius, int amount) {
    return Ring(center, {0, 0, radius}, {radius, 0, 0}, amount);
}

std::vector<Vector2> Ellipse(Vector2 center, float width, float height, int amount) {
    return Ring(center, {width, 0}, {0, height}, amount);
}

std::vector<Vector3> QuadraticBezier(int amount, const std::array<Vector3, 3>& controls) {
    return Bezier(amount, controls);
}

std::vector<Vector3> CubicBezier(int amount, const std::array<Vector3, 4>& controls) {
    return Bezier(amount, controls);
}

std::vector<Vector3> SideCurveXY(Vector3 start, Vector3 end, int amount, int side, float sideWeight,
                                 float centerWeight) {
    const Vector3 way = (end - start).Normalized();
    // A way of (1,0) gives (0,-1) for a side of 0 or more and (0,1) otherwise.
    const Vector3 normal = side >= 0 ? Vector3{way.y, -way.x, way.z} : Vector3{-way.y, way.x, way.z};
    return BentCurve(start, end, amount, normal * sideWeight, centerWeight);
}

std::vector<Vector3> SankCurveXY(Vector3 start, Vector3 end, int amount, float downWeight, float centerWeight) {
    // Dropping y before normalising leaves only the direction in x, so the slope of the run does
    // not weaken the bend.
    const Vector3 way = Vector3{end.x - start.x, 0.0f}.Normalized();
    return BentCurve(start, end, amount, {0.0f, -way.x * downWeight}, centerWeight);
}

}  // namespace PathGenerator

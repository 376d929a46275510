#pragma once

#include <array>
#include <vector>

#include "platform/math.h"

// Each gives `amount` points.
namespace PathGenerator {

std::vector<Vector2> Circle(Vector2 center, float radius, int amount);
std::vector<Vector3> CircleXY(Vector3 center, float radius, int amount);
std::vector<Vector3> CircleYZ(Vector3 center, float radius, int amount);
std::vector<Vector3> CircleZX(Vector3 center, float radius, int amount);
// Width and height act as radii.
std::vector<Vector2> Ellipse(Vector2 center, float width, float height, int amount);

// From the first control point to the last; a single point is the first.
std::vector<Vector3> QuadraticBezier(int amount, const std::array<Vector3, 3>& controls);
std::vector<Vector3> CubicBezier(int amount, const std::array<Vector3, 4>& controls);

// Bent to the right of its way for a side of 0 or more, else to the left. Gives at least 3 points.
std::vector<Vector3> SideCurveXY(Vector3 start, Vector3 end, int amount, int side, float sideWeight,
                                 float centerWeight = 0.5f);
// Sags when it runs to the right and arches when it runs to the left. Gives at least 3 points.
std::vector<Vector3> SankCurveXY(Vector3 start, Vector3 end, int amount, float downWeight, float centerWeight = 0.5f);

}  // namespace PathGenerator

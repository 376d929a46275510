#pragma once

#include "platform/math.h"

// Angles are in degrees.
namespace MathExtension {

// A quarter turn clockwise.
constexpr Vector2 GetPerpendicular(Vector2 v) { return {v.y, -v.x}; }
// 360 less the angle between the vector and straight up.
float ShortestAngleFromRightVector(Vector2 v);
// Counter-clockwise from the right, within [0, 360].
float SignedAngleFromRightVector(Vector2 v);
// The value's remainder in the range's length, added to the range's lower end, then clamped to [min, max].
float ModularClamp(float val, float min, float max, float rangemin = -180.0f, float rangemax = 180.0f);

}  // namespace MathExtension

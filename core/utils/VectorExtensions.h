#pragma once

#include "platform/math.h"

namespace VectorExtensions {

// Component-wise, with no guard against zero.
constexpr Vector2 Divide(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector3 Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

}  // namespace VectorExtensions

/*
 * Prints vectors as bracketed coordinates and lets tests compare positions by distance, where less
 * than 0.001 counts as equal and an omitted z is 0.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/math.h"

inline void PrintTo(const Vector3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
inline void PrintTo(const Vector2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

// Matches a 2D or 3D vector up to rounding.
MATCHER_P(IsNearPoint, expected, "") { return Vector3::Distance(arg, expected) < 1e-3f; }

inline auto IsAt(float x, float y, float z = 0.0f) { return IsNearPoint(Vector3{x, y, z}); }

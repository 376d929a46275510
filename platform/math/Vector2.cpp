/*
 * Computes lengths by square root, and normalizes only above Mathf::MinVectorLength, so a zero
 * vector is never divided by its length.
 */
#include "platform/math/Vector2.h"

#include <cmath>

#include "platform/math/Mathf.h"

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > Mathf::MinVectorLength ? *this / length : Vector2{};
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

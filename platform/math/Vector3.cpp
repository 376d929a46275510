/*
 * Gives the three-component lengths; a vector at or below Mathf::MinVectorLength normalizes to
 * zero instead of being divided.
 */
#include "platform/math/Vector3.h"

#include <cmath>

#include "platform/math/Mathf.h"

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > Mathf::MinVectorLength ? *this / length : Vector3{};
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

/*
 * Wraps, rounds and compares floats; DeltaAngle builds on Repeat.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Mathf {

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value rounds up to length itself.
    return wrapped < 0.0f || wrapped >= length ? 0.0f : wrapped;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20; from 350 to 10, Repeat makes 20 of -340.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * Epsilon);
}

}  // namespace Mathf

/*
 * Turns vectors into angles in degrees and folds values into a range.
 */
#include "core/utils/MathExtension.h"

#include <algorithm>
#include <cmath>

namespace MathExtension {

float ShortestAngleFromRightVector(Vector2 v) {
    // With x before y, atan2 measures from straight up, so {1, 0} gives 90 and the result is 270;
    // {-1, 0} gives 270 too.
    const float angle = std::atan2(v.x, v.y) * Mathf::Rad2Deg;
    return v.x >= 0.0f ? 360.0f - angle : 360.0f + angle;
}

float SignedAngleFromRightVector(Vector2 v) { return Mathf::Repeat(std::atan2(v.y, v.x) * Mathf::Rad2Deg, 360.0f); }

float ModularClamp(float val, float min, float max, float rangemin, float rangemax) {
    const float range = std::abs(rangemax - rangemin);
    float remainder = std::fmod(val, range);
    // fmod keeps the sign of the value: -10 in a range of 360 leaves -10, which becomes 350 here.
    if (remainder < 0.0f) remainder += range;
    return Mathf::Clamp(std::min(rangemin, rangemax) + remainder, min, max);
}

}  // namespace MathExtension

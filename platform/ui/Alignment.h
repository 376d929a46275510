#pragma once

#include "platform/math.h"

// Where text, or the children of a layout group, sit inside their rectangle.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The share of the spare room that goes to the left of (x) and above (y) what is aligned.
inline Vector2 AlignmentShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

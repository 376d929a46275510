/*
 * Lets layout code be written once for both axes by picking x or y at run time.
 */
#pragma once

#include "platform/math.h"

enum class Axis { Horizontal, Vertical };

// Layout::ForceRebuild walks this in order and needs widths before heights.
inline constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr float Along(Vector2 vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

// The vector with one coordinate replaced.
constexpr Vector2 With(Vector2 vector, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vector2{value, vector.y} : Vector2{vector.x, value};
}

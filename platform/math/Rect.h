#pragma once

#include "platform/math/Vector2.h"

// An axis-aligned rectangle from its bottom-left corner, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // The point at the given fractions of the width and the height.
    constexpr Vector2 PointAt(Vector2 fraction) const { return Min() + Vector2::Scale(Size(), fraction); }
    constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

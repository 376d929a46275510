#pragma once

#include <vector>

#include "platform/math.h"

// Shapes in their object's local space.

struct BoxCollider2D {
    Vector2 Offset;
    Vector2 Size{1.0f, 1.0f};
};

struct PolygonCollider2D {
    // One outline and its holes, in any order.
    std::vector<std::vector<Vector2>> Paths;
};

/*
 * Builds the box's four corners, anticlockwise for a positive size.
 */
#include "platform/physics/BoxCollider2D.h"

std::vector<Path> BoxCollider2D::LocalPaths() const {
    const Vector2 half = Size / 2;
    return {{Offset - half, Offset + Vector2(half.x, -half.y), Offset + half, Offset + Vector2(-half.x, half.y)}};
}

/*
 * Works in world units around the object's position, taking no account of its rotation or scale.
 */
#include "play/room/Box2D.h"

#include "platform/random.h"

Vector3 Box2D::GetRandomPos() const {
    const Vector2 half = size / 2;
    const Vector2 within{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
    return GetTransform().Position() + (offset + within);
}

void Box2D::ToCenter() {
    GetTransform().SetPosition(GetTransform().Position() + offset);
    // Zeroed so that the box stays where it was and a second call moves nothing.
    offset = {};
}

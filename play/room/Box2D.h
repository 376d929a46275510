#pragma once

#include "platform/engine.h"

// An axis-aligned box around an object; the room's is the frame of its screenshot.
class Box2D final : public Component {
public:
    // Set by the scene builder.
    Vector2 size{1, 1};
    Vector2 offset;

    // In the world.
    Vector3 GetRandomPos() const;
    // Moves the object to the middle of the box.
    void ToCenter();
};

#pragma once

#include "platform/render.h"

// Scrolls the texture of a sprite renderer on a copy of its material, in a direction drawn at start if asked.
class ScrollingSpriteRenderer final : public Component {
public:
    // Set by the scene builder.
    bool isRandomDirection = false;  // each axis of `speed` then keeps or flips its sign with even chance
    SpriteRenderer* spriteRenderer = nullptr;
    Vector2 speed{1, 1};  // texture offset units per second

protected:
    void Start() override;
    void Update() override;
};

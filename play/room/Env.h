#pragma once

#include "platform/engine.h"

class SpriteRenderer;

// A decor object of a room.
class Env final : public Component {
public:
    // Set by the scene builder.
    SpriteRenderer* spriteRenderer = nullptr;

    void Destroy() { ::Destroy(Object()); }
};

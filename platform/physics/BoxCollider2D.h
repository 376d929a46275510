/*
 * A rectangular collider centred on `Offset`, one unit square by default.
 */
#pragma once

#include "platform/physics/Collider2D.h"

class BoxCollider2D final : public Collider2D {
public:
    Vector2 Offset;
    Vector2 Size{1.0f, 1.0f};

    std::vector<Path> LocalPaths() const override;
};

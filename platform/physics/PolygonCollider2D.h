#pragma once

#include "platform/physics/Collider2D.h"

class PolygonCollider2D final : public Collider2D {
public:
    // One outline and its holes, in any order.
    std::vector<Path> Paths;

    std::vector<Path> LocalPaths() const override { return Paths; }
};

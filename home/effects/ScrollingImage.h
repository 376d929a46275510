#pragma once

#include "platform/ui.h"

// Scrolls the texture of an image on a copy of its material.
class ScrollingImage final : public Component {
public:
    // Set by the scene builder.
    Image* image = nullptr;
    Vector2 speed{1, 1};  // texture offset units per second

protected:
    void Start() override;
    void Update() override;
};

#pragma once

#include "platform/engine.h"

namespace BoardDecor {

// Pins a world object to where an interface rectangle is seen by the main camera.
class Anchor final : public Component {
public:
    // Set by the scene builder.
    RectTransform* anchor = nullptr;
    Transform* target = nullptr;

    void UpdatePosition();
};

}  // namespace BoardDecor

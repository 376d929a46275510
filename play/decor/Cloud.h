#pragma once

#include "platform/engine.h"

namespace BoardDecor {

// Drifts across and round again between -x and x, bobbing as it goes.
class Cloud final : public Component {
public:
    // Set by the scene builder.
    Transform* _transform = nullptr;
    float x = 0;  // half the width of the drift
    Vector2 speedRange;
    bool moveRight = true;
    float floatAmplitude = 0.5f;
    float floatFrequency = 1;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float speed = 0;
    float initialY = 0;
    float timeOffset = 0;
};

}  // namespace BoardDecor

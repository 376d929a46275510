#pragma once

#include "platform/tween.h"

// How a pressed button pulses.
struct ButtonClickConfig {
    float Duration = 0.5f;
    float Scale = 0.8f;
    // The fraction of the way from the rest scale to the pressed one: a quick dip, a small rebound, and back to rest.
    AnimationCurve Curve{{0, 0}, {0.14f, 0.7f}, {0.45f, -0.18f}, {0.72f, 0.04f}, {1, 0}};
};

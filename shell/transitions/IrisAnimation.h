#pragma once

#include "shell/transitions/TransitionAnimationBase.h"

// Covers the screen by shrinking a circular opening. Without a mask it shows nothing and never calls back.
class IrisAnimation final : public TransitionAnimationBase {
public:
    // Set by the scene builder.
    float closeLength = 0.0f;
    float openLength = 0.0f;
    // The mask's scale when the whole screen is visible.
    float openScale = 1.0f;
    Ref<RectTransform> maskTransform;

    RoutineHandle Close(float speed = 1.0f, Action onComplete = {}) override;
    RoutineHandle Open(float speed = 1.0f, Action onComplete = {}) override;

private:
    RoutineHandle ScaleMask(float from, float to, float seconds, Ending ending, Action onComplete);
};

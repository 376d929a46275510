#pragma once

#include "platform/animation.h"
#include "shell/transitions/TransitionAnimationBase.h"

// Covers the screen by playing two states of an animation controller, whatever the speed asked for.
// Without a controller it shows nothing and never calls back.
class FadeAnimation final : public TransitionAnimationBase {
public:
    static constexpr const char* OpenAnim = "OpenAnim";
    static constexpr const char* CloseAnim = "CloseAnim";

    // Set by the scene builder.
    float closeLength = 0.0f;
    float openLength = 0.0f;
    // Or else the controller on the same object.
    Ref<Animator> animator;

    RoutineHandle Close(float speed = 1.0f, Action onComplete = {}) override;
    RoutineHandle Open(float speed = 1.0f, Action onComplete = {}) override;

protected:
    void OnValidate() override;

private:
    RoutineHandle PlayState(const char* state, float seconds, Ending ending, Action onComplete);
};

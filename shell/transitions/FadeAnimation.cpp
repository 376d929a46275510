/*
 * Plays a named animator state and leaves the ending to the base class's timer, so the two length
 * fields, not the animator, decide when a transition counts as over.
 */
#include "shell/transitions/FadeAnimation.h"

RoutineHandle FadeAnimation::Close(float, Action onComplete) {
    return PlayState(CloseAnim, closeLength, Ending::Covered, std::move(onComplete));
}

RoutineHandle FadeAnimation::Open(float, Action onComplete) {
    return PlayState(OpenAnim, openLength, Ending::Uncovered, std::move(onComplete));
}

void FadeAnimation::OnValidate() {
    if (!animator) animator = Object().GetComponent<Animator>();
}

RoutineHandle FadeAnimation::PlayState(const char* state, float seconds, Ending ending, Action onComplete) {
    // The wait in FinishAfter needs an active object.
    Object().SetActive(true);
    if (!animator) return {};
    animator->Play(state);
    return FinishAfter(seconds, ending, std::move(onComplete));
}

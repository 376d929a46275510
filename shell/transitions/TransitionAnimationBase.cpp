#include "shell/transitions/TransitionAnimationBase.h"

#include "core/WaitFor.h"

RoutineHandle TransitionAnimationBase::FinishAfter(float seconds, Ending ending, Action onComplete) {
    return StartRoutine(FinishRoutine(seconds, ending, std::move(onComplete)));
}

Routine TransitionAnimationBase::FinishRoutine(float seconds, Ending ending, Action onComplete) {
    const int run = ++latestRun;
    co_await WaitFor::Seconds(seconds);
    // Deactivating would stop a cover that began meanwhile, and the screen switch waiting for it would never come.
    if (ending == Ending::Uncovered && run == latestRun) Object().SetActive(false);
    if (onComplete) onComplete();
}

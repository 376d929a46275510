/*
 * Runs a list of steps as one routine and tracks when the run is over. Init prepares the steps,
 * PlayRoutine starts them in order, and the canvas group's interactable state follows the run.
 */
#include "shell/animator/UIAnimator.h"

#include "core/WaitFor.h"
#include "platform/ui.h"

namespace Dravik::Toolkit {

void UIAnimator::Init() {
    for (const auto& step : animations) {
        if (step) step->Init();
    }
}

void UIAnimator::Play(Action onComplete) { StartRoutine(PlayRoutine(std::move(onComplete))); }

void UIAnimator::InitAndPlay(Action onComplete) { StartRoutine(InitAndPlayRoutine(std::move(onComplete))); }

void UIAnimator::Interactable(bool value) {
    if (canvasGroup) canvasGroup->SetInteractable(value);
}

void UIAnimator::OnValidate() {
    // A group that is already set stays.
    if (!canvasGroup) canvasGroup = Object().GetComponent<CanvasGroup>();
}

Routine UIAnimator::InitAndPlayRoutine(Action onComplete) {
    Init();
    co_await NextFrame{};
    Play(std::move(onComplete));
}

Routine UIAnimator::PlayRoutine(Action onComplete) {
    isComplete = false;
    Interactable(interactableOnPlay);
    for (size_t i = 0; i < animations.size(); ++i) {
        Animation* step = animations[i].get();
        if (!step) continue;
        step->Play();
        // For a fade of 0.3, an Interval of 0.2 and a scale of 0.5, the scale starts at 0.2 and
        // the run ends at 0.7 seconds.
        const bool holdsBack = dynamic_cast<Interval*>(step) || i + 1 == animations.size();
        if (holdsBack) co_await WaitFor::Seconds(step->Duration());
    }
    // Set before the callback, so a callback that plays again does not have its new run marked
    // complete.
    isComplete = true;
    Interactable(true);
    if (onComplete) onComplete();
}

}  // namespace Dravik::Toolkit

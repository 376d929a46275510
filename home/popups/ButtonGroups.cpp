/*
 * Fades groups of buttons and keeps their input in step with what is seen. Hiding and both fades
 * first kill the running tween and block presses, and only a completed fade-in lets presses
 * through again.
 */
#include "home/popups/ButtonGroups.h"

#include "core/DeferredCallExtensions.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace ButtonGroups {
namespace {

constexpr float FadeSeconds = 0.5f;

void SetPressable(CanvasGroup& group, bool isPressable) {
    group.SetInteractable(isPressable);
    // Unseen buttons must not cover the ones that stand in their place.
    group.SetBlocksRaycasts(isPressable);
}

void Lock(CanvasGroup& group) {
    Tweens::Kill(group);
    SetPressable(group, false);
}

}  // namespace

void Hide(CanvasGroup& group) {
    Lock(group);
    group.SetAlpha(0);
}

void FadeIn(CanvasGroup& group, Action onShown) {
    Lock(group);
    // Starts from the alpha the killed fade left, so interrupting a fade-out causes no jump.
    Tweens::Fade(group, 1, FadeSeconds).OnComplete([&group, onShown = std::move(onShown)] {
        SetPressable(group, true);
        if (onShown) onShown();
    });
}

void FadeOut(CanvasGroup& group) {
    Lock(group);
    Tweens::Fade(group, 0, FadeSeconds);
}

void FadeInAfter(CanvasGroup& group, float delay) {
    DeferredCallExtensions::Invoke(&group, delay, [&group] { FadeIn(group); });
}

}  // namespace ButtonGroups

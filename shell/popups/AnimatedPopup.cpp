/*
 * Closing keeps a fixed order: the animation, the end steps, then hiding.
 */
#include "shell/popups/AnimatedPopup.h"

#include <utility>

#include "core/DeferredCallExtensions.h"

void AnimatedPopup::Open() {
    Popup::Open();
    openAnimator->InitAndPlay();
}

void AnimatedPopup::Close() {
    PlayClose([this] { RunOnClose(); });
}

void AnimatedPopup::PlayClose(Action endSteps) { PlayClose(*closeAnimator, std::move(endSteps)); }

void AnimatedPopup::PlayClose(Dravik::Toolkit::UIAnimator& animator, Action endSteps) {
    animator.Play([self = Ref(this), endSteps = std::move(endSteps)] {
        // The popup is still active here, so an end step that opens it again through UIManager
        // changes nothing, and it is hidden right after.
        DeferredCallExtensions::TryInvoke(endSteps);
        if (self) self->CloseImmediately();
    });
}

// Cleared before it runs, so that an action set from inside it is kept.
void AnimatedPopup::RunOnClose() { DeferredCallExtensions::TryInvoke(std::exchange(onClose, nullptr)); }

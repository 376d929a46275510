#pragma once

#include "shell/animator/UIAnimator.h"
#include "shell/popups/Popup.h"

// What the game's popups share: an animator for opening, one for closing, and a one-shot completion action.
class AnimatedPopup : public Popup {
public:
    // Set by the scene builder.
    Ref<Dravik::Toolkit::UIAnimator> openAnimator;
    Ref<Dravik::Toolkit::UIAnimator> closeAnimator;

    // Also starts the open animation.
    void Open() override;
    // Plays the close animation, at whose end the completion action runs and the popup is hidden.
    void Close() override;
    // Sets the completion action. It runs once and is then cleared.
    void OnClose(Action action) { onClose = std::move(action); }

protected:
    // Plays the close animation, then runs the end steps, if any, and hides the popup.
    void PlayClose(Action endSteps = {});
    // The same with another close animation.
    void PlayClose(Dravik::Toolkit::UIAnimator& animator, Action endSteps = {});
    void RunOnClose();

private:
    Action onClose;
};

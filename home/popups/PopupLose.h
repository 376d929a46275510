#pragma once

#include "shell/popups/AnimatedPopup.h"

// The level is lost: start it again or go home, after an interstitial when one is due.
class PopupLose final : public AnimatedPopup {
public:
    // Set by the scene builder.
    SceneObject* homeObj = nullptr;

    void Open() override;

    void OnClickHome();
    void OnClickRestart();

private:
    void Leave(Action next);
};

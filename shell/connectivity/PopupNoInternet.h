#pragma once

#include "shell/popups/AnimatedPopup.h"

class Button;

// Tells the player that the network is missing.
class PopupNoInternet final : public AnimatedPopup {
public:
    // Set by the scene builder.
    SceneObject* okTextGo = nullptr;
    SceneObject* loadingGo = nullptr;
    Button* okButton = nullptr;

    void Open() override;
    // Closes it; during start-up, which cannot go on offline, only once the network is back.
    void OnClickOk();

private:
    void ShowWaiting(bool isWaiting);
    Routine WaitInternetRoutine();
};

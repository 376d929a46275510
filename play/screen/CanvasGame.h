#pragma once

#include "core/SingletonCanvas.h"

class ButtonHint;
class Progress;
class Tweezers;

// The in-game screen. So far it only holds the controls that the board and the tray reach; it does nothing yet.
class CanvasGame final : public SingletonCanvas<CanvasGame> {
public:
    // Set by the scene builder.
    Progress* progress = nullptr;
    Tweezers* tweezers = nullptr;
    ButtonHint* buttonHint = nullptr;

    // The player has pressed home in this level.
    bool IsBackingHome() const { return isBackingHome; }
    void OnClickHome() { isBackingHome = true; }

    // Bring the controls in and take them away.
    void Show() {}
    void Hide() {}

private:
    bool isBackingHome = false;
};

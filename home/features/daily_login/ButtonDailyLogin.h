#pragma once

#include "platform/ui.h"

class Noti;

namespace HomeFeatures::DailyLogin {

// The home screen's button for the login calendar, shown once it is unlocked, with a badge while today gives more.
class ButtonDailyLogin final : public Component {
public:
    // Set by the scene builder.
    Noti* noti = nullptr;

    void Init();
    void UpdateUI();
    void OpenPopup();
    void OnClick() { OpenPopup(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace HomeFeatures::DailyLogin

#pragma once

#include "platform/engine.h"

namespace HomeFeatures::DailyLogin {

// The home screen's button for the login calendar. It does nothing yet.
class ButtonDailyLogin final : public Component {
public:
    void Init() {}
    void OpenPopup() {}
};

}  // namespace HomeFeatures::DailyLogin

#pragma once

#include "core/SingletonCanvas.h"
#include "home/features/daily_login/ButtonDailyLogin.h"

// The home screen. It shows nothing yet.
class CanvasHome final : public SingletonCanvas<CanvasHome> {
public:
    // Set by the scene builder.
    HomeFeatures::DailyLogin::ButtonDailyLogin* buttonDailyLogin = nullptr;

    void Show(bool isShow) { isShown = isShow; }
    bool IsActive() const { return isShown; }
    void Init() {}

private:
    bool isShown = false;
};

#pragma once

#include <string>
#include <vector>

#include "shell/popups/AnimatedPopup.h"

class CanvasGroup;
class Label;

namespace HomeFeatures::DailyLogin {

class Day;

// The seven-day calendar: today's free share, the double claim, then one more share, then a countdown to tomorrow.
class PopupDailyLogin final : public AnimatedPopup {
public:
    // Set by the scene builder.
    SceneObject* claimGo = nullptr;
    SceneObject* claimX2Go = nullptr;  // paid
    SceneObject* oneMoreGo = nullptr;  // paid
    Label* countdownText = nullptr;    // its first text is the format
    CanvasGroup* canvasGroup = nullptr;
    std::vector<Day*> days;

    void Open() override;
    // Also when the day changes while it is open. The completion action runs first, then the close animation.
    void Close() override;
    void UpdateUI1();
    void UpdateUI2();
    void Collect(int x, const std::string& claimType);
    void Countdown();
    int TodayCollectIndex() const { return todayCollectIndex; }

    void OnClickClose() { Close(); }
    void OnClickClaim();
    // Once paid; "ad" or "ticket".
    void OnClickClaimX2(const std::string& claimType);
    void OnClickOneMore(const std::string& claimType);

private:
    Routine CountdownRoutine();
    void OnNewDay() { Close(); }

    int todayCollectIndex = 0;  // the card treated as today
    std::string countdownFormat;
    RoutineHandle countdownRoutine;
};

}  // namespace HomeFeatures::DailyLogin

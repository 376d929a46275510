/*
 * Shows the calendar and turns its buttons into claims. Open fills the cards, then UpdateUI1 picks
 * the buttons and today's card, and UpdateUI2 sets the pulse from the opening animator's callback.
 * A claim goes through Collect, which pays by way of DailyLoginManager and refreshes both parts.
 */
#include "home/features/daily_login/PopupDailyLogin.h"

#include "core/WaitFor.h"
#include "core/clock/Times.h"
#include "core/utils/TimeSpanExtensions.h"
#include "home/features/daily_login/DailyLoginConf.h"
#include "home/features/daily_login/DailyLoginManager.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/features/daily_login/Day.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyLogin {

namespace {

constexpr float CountdownInterval = 1;

}  // namespace

void PopupDailyLogin::Open() {
    Popup::Open();
    // Paired with the removal in Close.
    DailyLoginManager::Ins()->OnNewDayUIUpdate.Add({this, &PopupDailyLogin::OnNewDay});
    const auto& sets = DailyLoginConf::Ins().RewardSetConfigs;
    for (size_t i = 0; i < days.size() && i < sets.size(); ++i) days[i]->Init(static_cast<int>(i) + 1, sets[i]);
    UpdateUI1();
    openAnimator->Init();
    openAnimator->Play([self = Ref(this)] {
        if (self) self->UpdateUI2();
    });
}

void PopupDailyLogin::Close() {
    DailyLoginManager::Ins()->OnNewDayUIUpdate.Remove({this, &PopupDailyLogin::OnNewDay});
    RunOnClose();
    PlayClose();
}

void PopupDailyLogin::UpdateUI1() {
    const int state = DailyLoginPref::Ins().TodayCollectState;
    claimGo->SetActive(state == 0);
    claimX2Go->SetActive(state == 0);
    oneMoreGo->SetActive(state == 1);
    countdownText->Object().SetActive(state == 2);
    if (state == 2) Countdown();

    const int index = DailyLoginManager::Ins()->CollectIndex();
    // After both shares the stored card has already moved on, so today's is the one before: stored
    // 3 gives 2, and stored 0 gives (0 + 6) % 7 = 6. Adding DayCount keeps the remainder from
    // going negative.
    todayCollectIndex = state == 2 ? (index + DailyLoginConf::DayCount - 1) % DailyLoginConf::DayCount : index;
    for (int i = 0; i < std::ssize(days); ++i) {
        if (i < todayCollectIndex) {
            days[i]->Enable(false);
        } else if (i == todayCollectIndex) {
            // Today's card looks passed as soon as one share is taken, even while another is on
            // offer.
            days[i]->Enable(state == 0);
        } else {
            days[i]->Enable(true);
        }
    }
}

void PopupDailyLogin::UpdateUI2() {
    if (todayCollectIndex < std::ssize(days))
        days[todayCollectIndex]->Highlight(DailyLoginPref::Ins().TodayCollectState == 0);
}

void PopupDailyLogin::OnClickClaim() { Collect(1, "free"); }

void PopupDailyLogin::OnClickClaimX2(const std::string& claimType) { Collect(2, claimType); }

void PopupDailyLogin::OnClickOneMore(const std::string& claimType) { Collect(1, claimType); }

void PopupDailyLogin::Collect(int x, const std::string& claimType) {
    // Floats the rewards before the claim changes the stored state and UpdateUI1 works out today's
    // card anew.
    if (todayCollectIndex < std::ssize(days)) days[todayCollectIndex]->ClaimReward();
    DailyLoginManager::Ins()->CollectToday(x, claimType);
    UpdateUI1();
    UpdateUI2();
}

void PopupDailyLogin::Countdown() {
    // Kept once, because the routine overwrites the label that holds the format.
    if (countdownFormat.empty()) countdownFormat = countdownText->Text();
    // Ends the previous routine, so that repeated refreshes leave one writing to the label.
    StopRoutine(countdownRoutine);
    countdownRoutine = StartRoutine(CountdownRoutine());
}

Routine PopupDailyLogin::CountdownRoutine() {
    for (;;) {
        // Counts to the next midnight: at 22:30 there are 1 hour and 30 minutes left.
        const DateTime now = Times::Ins()->Now();
        countdownText->SetText(
            Format(countdownFormat, TimeSpanExtensions::ToString_DH_HMS(now.Date().AddDays(1) - now)));
        co_await WaitFor::Seconds(CountdownInterval);
    }
}

}  // namespace HomeFeatures::DailyLogin

/*
 * Shows the login button once the feature is enabled and keeps its badge in step with today's
 * collected shares. The badge is refreshed by Init, by the manager's day change while the button
 * is enabled, and by the popup's closing.
 */
#include "home/features/daily_login/ButtonDailyLogin.h"

#include "home/features/daily_login/DailyLoginManager.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/features/daily_login/PopupDailyLogin.h"
#include "home/rewards/Noti.h"
#include "shell/popups/UIManager.h"

namespace HomeFeatures::DailyLogin {

void ButtonDailyLogin::Init() {
    Object().SetActive(DailyLoginManager::Ins()->IsEnabled());
    UpdateUI();
}

void ButtonDailyLogin::UpdateUI() {
    // After one share the badge stays, since a second can still be collected; at 2 it goes.
    const bool isMore = DailyLoginPref::Ins().TodayCollectState < 2;
    noti->Object().SetActive(isMore);
    if (isMore) noti->Play();
}

void ButtonDailyLogin::OnEnable() {
    if (const auto manager = DailyLoginManager::Ins())
        manager->OnNewDayUIUpdate.Add({this, &ButtonDailyLogin::UpdateUI});
}

void ButtonDailyLogin::OnDisable() {
    if (const auto manager = DailyLoginManager::Ins())
        manager->OnNewDayUIUpdate.Remove({this, &ButtonDailyLogin::UpdateUI});
}

void ButtonDailyLogin::OpenPopup() {
    const Ref<PopupDailyLogin> popup = UIManager::Ins()->Open<PopupDailyLogin>();
    if (popup)
        popup->OnClose([self = Ref(this)] {
            // The button may be gone by the time the popup closes.
            if (self) self->UpdateUI();
        });
}

}  // namespace HomeFeatures::DailyLogin

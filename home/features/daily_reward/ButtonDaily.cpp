/*
 * Sums the ready claims of both managers into the button's badge, at Init and again when the popup
 * it opened closes.
 */
#include "home/features/daily_reward/ButtonDaily.h"

#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "home/features/daily_reward/PopupDaily.h"
#include "home/rewards/Noti.h"
#include "shell/popups/UIManager.h"

namespace HomeFeatures::DailyReward {

void ButtonDaily::Init() { UpdateUI(); }

void ButtonDaily::UpdateUI() {
    noti->ShowCount(DailyRewardManager::Ins()->GetNotiCount() + DailyQuest::DailyQuestManager::Ins()->GetNotiCount());
}

void ButtonDaily::OnClick() {
    const Ref<PopupDaily> popup = UIManager::Ins()->Open<PopupDaily>();
    if (!popup) return;
    // Claims made in the popup change the sum; a button gone by then is skipped.
    popup->OnClose([self = Ref(this)] {
        if (self) self->UpdateUI();
    });
}

}  // namespace HomeFeatures::DailyReward

/*
 * Fills and refreshes the daily-reward tab. Init decides which items show and must run before
 * UpdateUI has anything useful to refresh; claims and the popup's reward show then come back
 * through UpdateUI. Both do no more than hide or skip while the manager is not ready.
 */
#include "home/features/daily_reward/DailyRewardTab.h"

#include <algorithm>

#include "home/features/daily_reward/AdReward.h"
#include "home/features/daily_reward/DailyRewardConf.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "home/features/daily_reward/FreeReward.h"
#include "home/features/daily_reward/PopupDaily.h"
#include "home/rewards/Noti.h"

namespace HomeFeatures::DailyReward {

int DailyRewardTab::ShownRungs() const {
    // Bounded by both lists: 5 items with 3 configured rungs give 3, and 3 items with 5 rungs also
    // give 3.
    return static_cast<int>(std::min(adRewards.size(), DailyRewardConf::Ins().AdRewardConfigs.size()));
}

void DailyRewardTab::Init() {
    const bool isReady = DailyRewardManager::Ins()->IsReady();
    freeReward->Object().SetActive(isReady);
    if (!isReady) {
        for (AdReward* item : adRewards) item->Object().SetActive(false);
        noti->Object().SetActive(false);
        return;
    }
    freeReward->Init();
    for (int i = 0; i < static_cast<int>(adRewards.size()); ++i) {
        const bool isRung = i < ShownRungs();
        adRewards[i]->Object().SetActive(isRung);
        if (isRung) adRewards[i]->Init(i);
    }
    UpdateUI();
}

void DailyRewardTab::UpdateUI() {
    if (!DailyRewardManager::Ins()->IsReady()) return;
    freeReward->UpdateUI();
    for (int i = 0; i < ShownRungs(); ++i) adRewards[i]->UpdateUI();
    noti->ShowCount(DailyRewardManager::Ins()->GetNotiCount());
}

void DailyRewardTab::CollectRewardAnimation(const RewardConfig& reward) {
    // The show can outlive the tab, so the callback checks its reference first.
    popupDaily->CollectRewardAnimation(reward, [self = Ref(this)] {
        if (self) self->UpdateUI();
    });
}

}  // namespace HomeFeatures::DailyReward

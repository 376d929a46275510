/*
 * Opens and closes the daily popup and lends the screen to the reward show. Opening fills both
 * tabs before the open animation plays. During a show the popup is only animated away and locked,
 * then brought back by the show's callback.
 */
#include "home/features/daily_reward/PopupDaily.h"

#include "home/CanvasHome.h"
#include "home/features/daily_quest/DailyQuestTab.h"
#include "home/features/daily_reward/DailyRewardTab.h"
#include "home/tabs/TabGroup.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyReward {

void PopupDaily::Open() {
    Popup::Open();
    tabGroup->Init();
    dailyRewardTab->Init();
    dailyQuestTab->Init();
    openAnimator->InitAndPlay();
}

void PopupDaily::Close() {
    RunOnClose();
    PlayClose();
}

void PopupDaily::CollectRewardAnimation(const RewardConfig& reward, Action onComplete) {
    CollectRewardAnimation(std::vector{reward}, std::move(onComplete));
}

void PopupDaily::CollectRewardAnimation(const std::vector<RewardConfig>& rewards, Action onComplete) {
    // Plays the animator instead of calling Close, which would run the completion action. It
    // starts before the show, so the open animation follows it even if the show ends at once.
    closeAnimator->Play();
    // The lock is the group's raycasts, which the animators' closing step leaves alone.
    canvasGroup->SetBlocksRaycasts(false);
    CanvasHome::Ins()->CollectRewardAnimation(rewards, [self = Ref(this), onComplete = std::move(onComplete)] {
        if (!self) return;
        self->openAnimator->Play();
        self->canvasGroup->SetBlocksRaycasts(true);
        if (onComplete) onComplete();
    });
}

}  // namespace HomeFeatures::DailyReward

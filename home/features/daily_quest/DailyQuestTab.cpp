/*
 * Drives the quest tab from the manager's readiness: Init prepares the bar and the rows once, then
 * UpdateUI redraws them from the record, reorders the rows and sets the badge. UpdateUI runs again
 * after a quest is claimed and after the popup's reward show.
 */
#include "home/features/daily_quest/DailyQuestTab.h"

#include <algorithm>
#include <iterator>

#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_quest/QuestUI.h"
#include "home/features/daily_quest/XPBar.h"
#include "home/features/daily_reward/PopupDaily.h"
#include "home/rewards/Noti.h"

namespace HomeFeatures::DailyQuest {

void DailyQuestTab::Init() {
    const bool isReady = DailyQuestManager::Ins()->IsReady();
    xpBar->Object().SetActive(isReady);
    if (!isReady) {
        for (QuestUI* row : quests) row->Object().SetActive(false);
        noti->Object().SetActive(false);
        return;
    }
    xpBar->Init();
    for (QuestUI* row : quests) row->Init();
    UpdateUI();
}

void DailyQuestTab::UpdateUI() {
    if (!DailyQuestManager::Ins()->IsReady()) return;
    xpBar->UpdateUI();
    // A row of a quest that is not configured is hidden: it must neither touch the record nor take a place.
    std::vector<QuestUI*> shown;
    std::copy_if(quests.begin(), quests.end(), std::back_inserter(shown),
                 [](const QuestUI* row) { return row->IsConfigured(); });
    for (QuestUI* row : shown) row->UpdateUI();
    // Needs the refresh above, since that is where a row works out its state.
    for (QuestUI* row : shown) {
        if (row->State() == QuestState::Claimed) row->GetTransform().SetAsLastSibling();
    }
    // Runs backwards to keep the rows' order: with A and B both complete, B goes first and then A
    // in front of it.
    for (auto row = shown.rbegin(); row != shown.rend(); ++row) {
        if ((*row)->State() == QuestState::Complete) (*row)->GetTransform().SetAsFirstSibling();
    }

    noti->ShowCount(DailyQuestManager::Ins()->GetNotiCount());
}

void DailyQuestTab::CollectRewardAnimation(const std::vector<RewardConfig>& rewards) {
    // The tab may be gone when the show ends; the Ref then tests empty and the refresh is skipped.
    popupDaily->CollectRewardAnimation(rewards, [self = Ref(this)] {
        if (self) self->UpdateUI();
    });
}

}  // namespace HomeFeatures::DailyQuest

/*
 * Shows one quest by combining its configuration, copied at Init, with its stored progress, read
 * afresh at each UpdateUI. UpdateUI also derives the state that the tab sorts by and that OnClick
 * checks. A claim goes to the manager first, then the tab refreshes so that this row and its place
 * in the list follow.
 */
#include "home/features/daily_quest/QuestUI.h"

#include <algorithm>

#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_quest/DailyQuestTab.h"
#include "home/features/daily_quest/RewardUI.h"
#include "home/rewards/FloatingRewardManager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "shell/audio/AudioManager.h"

namespace HomeFeatures::DailyQuest {

namespace {

constexpr float FloatingFontSize = 30.0f;

// Labels and rewards are paired by index up to the shorter list: three labels and two rewards give
// 2.
size_t LabelCount(const std::vector<RewardUI*>& labels, const QuestConfig& config) {
    return std::min(labels.size(), config.Rewards.size());
}

}  // namespace

void QuestUI::Init() {
    // Read only while empty, because Init overwrites the label: with a target of 3, a second read
    // would find "3" where {0} stood.
    if (desFormat.empty()) desFormat = desText->Text();
    if (progressFormat.empty()) progressFormat = progressText->Text();
    if (!IsConfigured()) {
        Log::Warning(
            Format("[Daily Quest] QuestConfigDict not contain key {0}", EnumExtensions::GetDescription(questType)));
        Object().SetActive(false);
        return;
    }
    questConfig = *DailyQuestConf::Ins().QuestConfigDict.Find(questType);
    desText->SetText(Format(desFormat, questConfig.Target));
    for (size_t i = 0; i < LabelCount(rewards, questConfig); ++i) rewards[i]->Init(questConfig.Rewards[i]);
}

bool QuestUI::IsConfigured() const { return DailyQuestConf::Ins().QuestConfigDict.ContainsKey(questType); }

void QuestUI::UpdateUI() {
    const QuestData& data = DailyQuestPref::Ins().QuestDataDict[questType];
    const int target = questConfig.Target;
    // Capped for display only: 7 of 5 is shown as 5 of 5.
    const int current = std::min(data.Current, target);
    progressText->SetText(Format(progressFormat, current, target));
    // A target of 0 gives an empty bar instead of a division by zero.
    fillImage->SetFillAmount(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f);

    const bool isClaimed = data.IsRewardClaimed;
    claimedObj->SetActive(isClaimed);
    coverObj->SetActive(isClaimed);
    rewardObj->SetActive(!isClaimed);

    // The claim flag goes first, as a claimed quest usually still meets its target and would
    // otherwise look claimable again.
    if (isClaimed) {
        state = QuestState::Claimed;
    } else {
        state = data.Current >= target ? QuestState::Complete : QuestState::InProgress;
    }
    const bool isComplete = state == QuestState::Complete;
    claimObj->SetActive(isComplete);
    progressObj->SetActive(!isComplete);
    backgroundImage->SetColor(isComplete ? completeColor : Color::White());
}

void QuestUI::OnClick() {
    // The state dates from the last refresh, so a click on a row in progress or already shown as
    // claimed does nothing.
    if (state != QuestState::Complete) return;
    DailyQuestManager::Ins()->CollectReward(questType);
    for (size_t i = 0; i < LabelCount(rewards, questConfig); ++i) {
        FloatingRewardManager::Ins()->Float(*rewards[i]->_transform, RenderMode::Overlay, questConfig.Rewards[i],
                                            FloatingFontSize);
    }
    dailyQuestTab->UpdateUI();
    AudioManager::Ins()->PlaySound(SoundType::Claim);
}

}  // namespace HomeFeatures::DailyQuest

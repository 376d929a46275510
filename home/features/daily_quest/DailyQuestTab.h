#pragma once

#include <vector>

#include "home/rewards/RewardConfig.h"
#include "platform/engine.h"

class Noti;

namespace HomeFeatures::DailyReward {
class PopupDaily;
}

namespace HomeFeatures::DailyQuest {

class QuestUI;
class XPBar;

// The daily popup's tab of the quests and the weekly XP bar.
class DailyQuestTab final : public Component {
public:
    // Set by the scene builder.
    Noti* noti = nullptr;
    XPBar* xpBar = nullptr;
    std::vector<QuestUI*> quests;  // one row per quest, all under one parent
    DailyReward::PopupDaily* popupDaily = nullptr;

    void Init();
    // Refreshes the configured rows and sorts them: complete ones first, claimed ones last. Then the badge.
    void UpdateUI();
    // The popup's reward show, then a refresh.
    void CollectRewardAnimation(const std::vector<RewardConfig>& rewards);
};

}  // namespace HomeFeatures::DailyQuest

#pragma once

#include <vector>

#include "home/rewards/RewardConfig.h"
#include "shell/popups/AnimatedPopup.h"

class CanvasGroup;

namespace TabSystem {
class TabGroup;
}

namespace HomeFeatures::DailyQuest {
class DailyQuestTab;
}

namespace HomeFeatures::DailyReward {

class DailyRewardTab;

// The daily popup: the daily reward and the daily quests, one tab each. It reopens on the tab last shown.
class PopupDaily final : public AnimatedPopup {
public:
    // Set by the scene builder.
    CanvasGroup* canvasGroup = nullptr;
    TabSystem::TabGroup* tabGroup = nullptr;
    DailyRewardTab* dailyRewardTab = nullptr;
    DailyQuest::DailyQuestTab* dailyQuestTab = nullptr;

    void Open() override;
    // The completion action runs as the close begins; the popup hides when the close animation ends.
    void Close() override;
    void OnClickClose() { Close(); }
    // The popup steps aside, without closing, while the home screen shows the rewards, and comes back.
    void CollectRewardAnimation(const RewardConfig& reward, Action onComplete);
    void CollectRewardAnimation(const std::vector<RewardConfig>& rewards, Action onComplete);
};

}  // namespace HomeFeatures::DailyReward

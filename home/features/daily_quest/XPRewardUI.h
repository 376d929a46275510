#pragma once

#include <vector>

#include "home/features/daily_quest/QuestConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyQuest {

class RewardUI;
class XPBar;

// A tier's marker on the XP bar: its milestone and rewards, which give way to a mark once the bar has passed it.
class XPRewardUI final : public Component {
public:
    // Set by the scene builder.
    RectTransform* _transform = nullptr;
    Label* xpText = nullptr;
    RectTransform* rewardTransform = nullptr;   // the tier's rewards
    RectTransform* claimedTransform = nullptr;  // the claimed mark
    std::vector<RewardUI*> rewards;
    XPBar* xpBar = nullptr;
    std::vector<RectTransform*> rewardPoints;  // where each reward's amount rises from

    void Init(const XPRewardConfig& tier);
    // Marks the tier once the bar shows it reached. The grant is the manager's.
    void UpdateUI();

private:
    bool isClaimed = false;
    XPRewardConfig config;
};

}  // namespace HomeFeatures::DailyQuest

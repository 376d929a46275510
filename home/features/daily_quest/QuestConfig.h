#pragma once

#include <vector>

#include "core/records/SerializedDictionary.h"
#include "home/features/daily_quest/QuestType.h"
#include "home/rewards/RewardConfig.h"

namespace HomeFeatures::DailyQuest {

// One quest: the progress it needs and what its claim gives.
struct QuestConfig {
    int Target = 0;
    std::vector<RewardConfig> Rewards;

    void Members(auto& visit) {
        visit("Target", Target);
        visit("Rewards", Rewards);
    }
};

// One tier of the weekly XP track.
struct XPRewardConfig {
    int XPMilestone = 0;  // the week's XP at which it is reached
    int XPRequired = 0;   // its width on the bar
    std::vector<RewardConfig> RewardConfigs;

    void Members(auto& visit) {
        visit("XPMilestone", XPMilestone);
        visit("XPRequired", XPRequired);
        visit("RewardConfigs", RewardConfigs);
    }
};

using QuestConfigDict = SerializedDictionary<QuestType, QuestConfig>;

}  // namespace HomeFeatures::DailyQuest

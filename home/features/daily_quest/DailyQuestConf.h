#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/ConfBase.h"
#include "home/features/daily_quest/QuestConfig.h"

namespace HomeFeatures::DailyQuest {

// The quests of a day and the weekly XP track. Only configured types are quests.
class DailyQuestConf : public ConfBase<DailyQuestConf> {
public:
    ::HomeFeatures::DailyQuest::QuestConfigDict QuestConfigDict;
    std::vector<XPRewardConfig> XPRewardConfigs;  // in increasing milestone order, never empty

    // The first rule that the tuning breaks; none when the feature can run on it.
    std::optional<std::string> Problem() const;
    const XPRewardConfig& LastTier() const { return XPRewardConfigs.back(); }

    void Members(auto& visit) {
        visit("QuestConfigDict", QuestConfigDict);
        visit("XPRewardConfigs", XPRewardConfigs);
    }
};

}  // namespace HomeFeatures::DailyQuest

/*
 * Checks the XP tiers in order, then the quest targets, and returns at the first broken rule.
 */
#include "home/features/daily_quest/DailyQuestConf.h"

#include "platform/text.h"

namespace HomeFeatures::DailyQuest {

std::optional<std::string> DailyQuestConf::Problem() const {
    if (XPRewardConfigs.empty()) return "the XP track has no tier";
    // Starting from 0 also makes the first milestone positive. Milestones 50 and 120 need
    // XPRequired 50 and 70, each the distance from the milestone before.
    int milestone = 0;
    for (size_t i = 0; i < XPRewardConfigs.size(); ++i) {
        const XPRewardConfig& tier = XPRewardConfigs[i];
        if (tier.XPMilestone <= milestone) return Format("XP tier {0} does not lie above the one before", i);
        if (tier.XPRequired != tier.XPMilestone - milestone) {
            return Format("XP tier {0} needs {1} XP but is {2} wide", i, tier.XPMilestone - milestone, tier.XPRequired);
        }
        milestone = tier.XPMilestone;
    }
    for (const auto& [type, quest] : QuestConfigDict) {
        if (quest.Target <= 0) return "the quest " + EnumExtensions::GetDescription(type) + " has no target";
    }
    return std::nullopt;
}

}  // namespace HomeFeatures::DailyQuest

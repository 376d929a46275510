/*
 * Pairs a quest type with its stored progress and claim flag.
 */
#pragma once

#include "core/records/SerializedDictionary.h"
#include "home/features/daily_quest/QuestType.h"

namespace HomeFeatures::DailyQuest {

// Today's progress on one quest.
struct QuestData {
    // Nothing here caps it at the target; QuestUI does so for display.
    int Current = 0;
    bool IsRewardClaimed = false;

    void Members(auto& visit) {
        visit("Current", Current);
        visit("IsRewardClaimed", IsRewardClaimed);
    }
};

using QuestDataDict = SerializedDictionary<QuestType, QuestData>;

}  // namespace HomeFeatures::DailyQuest

#pragma once

#include "core/clock/SerializableTime.h"
#include "core/records/PrefBase.h"
#include "home/features/daily_quest/QuestData.h"

namespace HomeFeatures::DailyQuest {

// Today's quests and this week's XP.
class DailyQuestPref : public PrefBase<DailyQuestPref> {
public:
    static constexpr const char* FullName = "HomeFeatures.DailyQuest.DailyQuestPref";

    int CurrentXP = 0;
    int ClaimedRewardIndex = -1;  // the last tier whose rewards were granted
    SerializableTime EndTime;     // the week's end, a midnight
    ::HomeFeatures::DailyQuest::QuestDataDict QuestDataDict;

    void Members(auto& visit) {
        visit("CurrentXP", CurrentXP);
        visit("ClaimedRewardIndex", ClaimedRewardIndex);
        visit("EndTime", EndTime);
        visit("QuestDataDict", QuestDataDict);
    }

protected:
    // The week ends seven days after today's midnight, and today's login counts already.
    void Init() override;
};

}  // namespace HomeFeatures::DailyQuest

extern template class PrefBase<HomeFeatures::DailyQuest::DailyQuestPref>;

/*
 * Sets the record's starting week and login progress; the XP and the claimed tier index are left
 * as they stand.
 */
#include "home/features/daily_quest/DailyQuestPref.h"

#include "core/clock/Times.h"

template class PrefBase<HomeFeatures::DailyQuest::DailyQuestPref>;

namespace HomeFeatures::DailyQuest {

constexpr int DaysPerWeek = 7;

void DailyQuestPref::Init() {
    EndTime.SetTime(Times::Ins()->Now().Date().AddDays(DaysPerWeek));
    QuestDataDict[QuestType::Login] = {.Current = 1, .IsRewardClaimed = false};
}

}  // namespace HomeFeatures::DailyQuest

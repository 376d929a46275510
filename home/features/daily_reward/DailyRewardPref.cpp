#include "home/features/daily_reward/DailyRewardPref.h"

#include "core/clock/DateTimeExtensions.h"

template class PrefBase<HomeFeatures::DailyReward::DailyRewardPref>;

namespace HomeFeatures::DailyReward {

DateTime DailyRewardPref::NextFreeTime() const { return DateTimeExtensions::ToDateTime(nextFreeTime); }

DateTime DailyRewardPref::NextAdTime() const { return DateTimeExtensions::ToDateTime(nextAdTime); }

}  // namespace HomeFeatures::DailyReward

/*
 * Checks the calendar's tuning, first the number of days and then the size of each day's set, and
 * words the first failure found.
 */
#include "home/features/daily_login/DailyLoginConf.h"

#include <algorithm>

#include "platform/text.h"

namespace HomeFeatures::DailyLogin {

std::string DailyLoginConf::Problem() const {
    if (std::ssize(RewardSetConfigs) != DayCount)
        return Format("{0} reward sets for {1} days", RewardSetConfigs.size(), DayCount);
    // With room for 3 rewards, a set of 0 or 4 is bad.
    const auto isBadSet = [](const RewardSetConfig& set) {
        return set.RewardConfigs.empty() || std::ssize(set.RewardConfigs) > MaxRewardsPerDay;
    };
    if (std::ranges::any_of(RewardSetConfigs, isBadSet))
        return Format("a day without 1 to {0} rewards", MaxRewardsPerDay);
    return {};
}

}  // namespace HomeFeatures::DailyLogin

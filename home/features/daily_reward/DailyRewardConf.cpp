/*
 * Checks the tuning's numbers in turn and returns the first problem's text; zero passes every
 * check.
 */
#include "home/features/daily_reward/DailyRewardConf.h"

namespace HomeFeatures::DailyReward {

std::optional<std::string> DailyRewardConf::Problem() const {
    if (FreeAmount < 0) return "the free amount is negative";
    if (FreeDelay < 0 || AdDelay < 0) return "a delay is negative";
    return std::nullopt;
}

}  // namespace HomeFeatures::DailyReward

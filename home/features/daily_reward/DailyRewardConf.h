#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/ConfBase.h"
#include "home/rewards/RewardConfig.h"
#include "platform/datetime.h"

namespace HomeFeatures::DailyReward {

// The free reward of every hour and the day's ladder of advert rewards.
class DailyRewardConf : public ConfBase<DailyRewardConf> {
public:
    int FreeAmount = 5;    // a day allows one free claim more than this; the badge counts this many
    int FreeDelay = 3600;  // seconds from a free claim to the next
    int AdDelay = 300;     // seconds from an advert claim to the next
    RewardConfig FreeRewardConfig;
    std::vector<RewardConfig> AdRewardConfigs;  // in claim order

    TimeSpan GetDelay() const { return TimeSpan::FromSeconds(FreeDelay); }
    // The first rule that the tuning breaks; none when the feature can run on it.
    std::optional<std::string> Problem() const;

    void Members(auto& visit) {
        visit("FreeAmount", FreeAmount);
        visit("FreeDelay", FreeDelay);
        visit("AdDelay", AdDelay);
        visit("FreeRewardConfig", FreeRewardConfig);
        visit("AdRewardConfigs", AdRewardConfigs);
    }
};

}  // namespace HomeFeatures::DailyReward

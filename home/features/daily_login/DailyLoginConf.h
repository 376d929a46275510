#pragma once

#include <string>
#include <vector>

#include "core/records/ConfBase.h"
#include "home/rewards/RewardSetConfig.h"

namespace HomeFeatures::DailyLogin {

// The seven days of the login calendar.
class DailyLoginConf : public ConfBase<DailyLoginConf> {
public:
    static constexpr const char* FullName = "HomeFeatures.DailyLogin.DailyLoginConf";
    static constexpr int DayCount = 7;
    static constexpr int MaxRewardsPerDay = 3;  // a card has room for three labels

    int EnableLevel = 0;                            // counts from 1
    std::vector<RewardSetConfig> RewardSetConfigs;  // by day card

    // What breaks the calendar; empty when nothing does.
    std::string Problem() const;

    void Members(auto& visit) {
        visit("EnableLevel", EnableLevel);
        visit("RewardSetConfigs", RewardSetConfigs);
    }
};

}  // namespace HomeFeatures::DailyLogin

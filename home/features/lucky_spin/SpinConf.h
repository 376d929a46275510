#pragma once

#include <string>
#include <vector>

#include "core/records/ConfBase.h"
#include "home/rewards/RewardSetConfig.h"

namespace HomeFeatures::LuckySpin {

// The wheel's tuning. The index of a reward set is shared by its weight, the wheel's segment groups and their labels.
class SpinConf : public ConfBase<SpinConf> {
public:
    static constexpr const char* FullName = "HomeFeatures.LuckySpin.SpinConf";
    static constexpr int MaxRewardsPerSet = 2;  // a segment has room for two labels

    int EnableLevel = 0;  // counts from 1
    std::vector<RewardSetConfig> RewardSetConfigs;
    std::vector<int> Probabilities;  // weights, by reward set
    bool IsFirstSpinFixed = false;
    int FirstSpinFixedIndex = 0;
    int LevelsPerSpin = 0;  // cleared levels that earn one spin

    // What breaks the ties between the lists, for a wheel of `pieces` segments; empty when nothing does.
    std::string Problem(int pieces) const;

    void Members(auto& visit) {
        visit("EnableLevel", EnableLevel);
        visit("RewardSetConfigs", RewardSetConfigs);
        visit("Probabilities", Probabilities);
        visit("IsFirstSpinFixed", IsFirstSpinFixed);
        visit("FirstSpinFixedIndex", FirstSpinFixedIndex);
        visit("LevelsPerSpin", LevelsPerSpin);
    }
};

}  // namespace HomeFeatures::LuckySpin

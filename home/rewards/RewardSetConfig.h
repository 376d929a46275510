#pragma once

#include <vector>

#include "home/rewards/RewardConfig.h"

// Rewards that are given together.
struct RewardSetConfig {
    std::vector<RewardConfig> RewardConfigs;

    void Members(auto& visit) { visit("RewardConfigs", RewardConfigs); }
};

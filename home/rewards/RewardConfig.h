#pragma once

#include <string>

#include "home/rewards/RewardType.h"

struct RewardConfig {
    RewardType Type = RewardType::Coin;
    int Amount = 0;  // seconds for UnlimitedLife

    // "1500" for a currency, "x2" for items, "30:00" for a duration.
    std::string GetAmountString() const;

    void Members(auto& visit) {
        visit("Type", Type);
        visit("Amount", Amount);
    }
};

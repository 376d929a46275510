#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "home/rewards/RewardConfig.h"

namespace HomeFeatures::DailyReward {

// The rules of the daily reward. On a tuning that breaks its rules it stays idle: no claim, no badge.
class DailyRewardManager : public SingletonComponent<DailyRewardManager> {
public:
    // 0 to 2: the free reward while the day's badge allows it, and the advert rung, each when ready.
    int GetNotiCount() const;
    // The count and the ladder start again; a cooldown running over midnight still holds its claim.
    void OnNewDay();
    void CollectFreeReward();
    // `claimType` is "ad" or "ticket". Nothing past the ladder's end.
    void CollectAdReward(const std::string& claimType);
    void CollectReward(const RewardConfig& reward, const std::string& claimType);
    // Whether the tuning lets the feature run.
    bool IsReady() const;

private:
    // Names a broken tuning once, at start.
    void Start() override;
};

}  // namespace HomeFeatures::DailyReward

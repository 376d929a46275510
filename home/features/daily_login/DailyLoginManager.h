#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "home/rewards/RewardSetConfig.h"

namespace HomeFeatures::DailyLogin {

// The rules of the daily login: one free share of the day's set and one paid share a day, and a card further on
// after a day that gave something. A calendar whose tuning is broken is reported once and stays hidden.
class DailyLoginManager : public SingletonComponent<DailyLoginManager> {
public:
    // Raised after the day change's reset, for the views.
    Event<> OnNewDayUIUpdate;

    bool IsEnabled() const;
    // The popup is due to open by itself.
    bool IsDailySuggest() const;
    void OnDailySuggestComplete();
    // The stored card, or card 0, with a warning, when the stored one is not a card.
    int CollectIndex() const;

    // Collects x shares, 1 or 2, of today's set.
    void CollectToday(int x, const std::string& claimType);
    void CollectReward(int index, int x);
    void CollectRewardSet(const RewardSetConfig& rewardSetConfig, int x);
    void CollectReward(const RewardConfig& rewardConfig, int x);
    // The day change's reset.
    void OnNewDay();

protected:
    void Awake() override;

private:
    std::string claimType = "free";  // the claim type of the collection in progress
    bool isConfValid = true;
};

}  // namespace HomeFeatures::DailyLogin

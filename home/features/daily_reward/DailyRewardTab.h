#pragma once

#include <vector>

#include "home/rewards/RewardConfig.h"
#include "platform/engine.h"

class Noti;

namespace HomeFeatures::DailyReward {

class AdReward;
class FreeReward;
class PopupDaily;

// The daily popup's tab of the free reward and the advert ladder.
class DailyRewardTab final : public Component {
public:
    // Set by the scene builder.
    Noti* noti = nullptr;
    FreeReward* freeReward = nullptr;
    std::vector<AdReward*> adRewards;  // item i shows rung i; items past the ladder hide
    PopupDaily* popupDaily = nullptr;

    void Init();
    // Every item, and the badge.
    void UpdateUI();
    // The popup's reward show, then a refresh.
    void CollectRewardAnimation(const RewardConfig& reward);

private:
    int ShownRungs() const;
};

}  // namespace HomeFeatures::DailyReward

#pragma once

#include <string>

#include "core/utils/CountdownTicker.h"
#include "home/rewards/RewardConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyReward {

class DailyRewardTab;

// One rung of the advert ladder: locked, claimable, counting down, or claimed.
class AdReward final : public Component {
public:
    enum class State { Lock = 0, Claimable = 1, Countdown = 2, Claimed = 3 };

    // Set by the scene builder.
    Label* amountText = nullptr;
    SceneObject* claimObj = nullptr;  // the pay button, whose result calls `OnClickClaim`
    SceneObject* lockObj = nullptr;
    SceneObject* claimedObj = nullptr;
    SceneObject* countdownObj = nullptr;
    Label* countdownText = nullptr;
    SceneObject* completeObj = nullptr;
    DailyRewardTab* dailyRewardTab = nullptr;
    RectTransform* rewardPoint = nullptr;

    // Shows rung `index` of the ladder.
    void Init(int index);
    void UpdateUI();
    // `claimType` is "ad" or "ticket".
    void OnClickClaim(const std::string& claimType);
    State CurrentState() const { return currentState; }

private:
    void OnEnable() override { ticker.Reset(); }
    void Update() override;

    int index = -1;
    CountdownTicker ticker;
    State currentState = State::Lock;
    RewardConfig rewardConfig;
};

}  // namespace HomeFeatures::DailyReward

#pragma once

#include "core/utils/CountdownTicker.h"
#include "home/rewards/RewardConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyReward {

class DailyRewardTab;

// The free reward of the daily-reward tab: a claim, then an hour's countdown, until the day's claims are spent.
class FreeReward final : public Component {
public:
    enum class State { Claimable = 0, Countdown = 1, Claimed = 2 };

    // Set by the scene builder.
    Label* amountText = nullptr;
    SceneObject* claimObj = nullptr;  // the claim button
    Label* countdownText = nullptr;
    SceneObject* countdownObj = nullptr;
    SceneObject* claimedObj = nullptr;
    DailyRewardTab* dailyRewardTab = nullptr;
    RectTransform* rewardPoint = nullptr;  // where the claimed amount rises from

    void Init();
    void UpdateUI();
    void OnClickClaim();
    State CurrentState() const { return currentState; }

private:
    void OnEnable() override { ticker.Reset(); }
    // Ticks the countdown once a second and offers the claim again when it is over.
    void Update() override;

    CountdownTicker ticker;
    State currentState = State::Claimable;
    RewardConfig rewardConfig;
};

}  // namespace HomeFeatures::DailyReward

#pragma once

#include <vector>

#include "home/rewards/RewardSetConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyLogin {

class RewardUI;

// One card of the login calendar.
class Day final : public Component {
public:
    // Set by the scene builder.
    RectTransform* myRt = nullptr;
    Label* dayText = nullptr;
    SceneObject* effectGo = nullptr;   // on cards still to come
    SceneObject* disableGo = nullptr;  // on cards already passed
    std::vector<RewardUI*> rewards;    // one label per reward of the set

    void Init(int day, const RewardSetConfig& rewardSetConfig);
    void Enable(bool enable);
    // Pulses the card while on.
    void Highlight(bool highlight);
    // Floats the set's configured amounts from the labels.
    void ClaimReward();
    const RewardSetConfig& GetRewardSetConfig() const { return rewardSetConfig; }

protected:
    void OnValidate() override;

private:
    void StopPulse();

    RewardSetConfig rewardSetConfig;
};

}  // namespace HomeFeatures::DailyLogin

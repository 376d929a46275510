#pragma once

#include "home/rewards/RewardConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyLogin {

// One reward label of a day card.
class RewardUI final : public Component {
public:
    // Set by the scene builder.
    Label* amountText = nullptr;

    RectTransform& transform() { return GetRectTransform(); }
    void SetAmountText(const RewardConfig& rewardConfig);
};

}  // namespace HomeFeatures::DailyLogin

#pragma once

#include "home/rewards/RewardConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyQuest {

// The label of one reward of a quest or a tier.
class RewardUI final : public Component {
public:
    // Set by the scene builder.
    RectTransform* _transform = nullptr;
    Label* amountText = nullptr;

    void Init(const RewardConfig& reward) { amountText->SetText(reward.GetAmountString()); }
};

}  // namespace HomeFeatures::DailyQuest

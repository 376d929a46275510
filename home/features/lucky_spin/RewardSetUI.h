#pragma once

#include <vector>

#include "home/rewards/RewardConfig.h"
#include "platform/ui.h"

namespace HomeFeatures::LuckySpin {

// The labels of one segment, one per reward of its set.
class RewardSetUI final : public Component {
public:
    // Set by the scene builder.
    std::vector<Label*> amountTexts;

    void Init(const std::vector<RewardConfig>& rewards);
};

}  // namespace HomeFeatures::LuckySpin

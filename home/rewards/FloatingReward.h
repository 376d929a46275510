#pragma once

#include <string>

#include "core/PooledComponent.h"
#include "home/rewards/RewardConfig.h"
#include "platform/ui.h"

// A reward's amount as a text that rises and fades.
class FloatingReward final : public PooledComponent<FloatingReward> {
public:
    // Set by the scene builder.
    Ref<Label> amountText;
    std::string coinFormat;
    std::string hintFormat;
    std::string ticketFormat;
    std::string spinFormat;
    std::string xpFormat;
    float duration = 1.0f;

    void Init(const RewardConfig& rewardConfig, float size);
    // Rises from where it stands, after `delay` seconds unseen there.
    void Float(float delay = 0);
    // Back to the pool.
    void Destroy();

private:
    void Rise();
    std::string FormatFor(RewardType type) const;
};

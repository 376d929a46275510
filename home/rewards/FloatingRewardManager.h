#pragma once

#include "core/SingletonComponent.h"
#include "home/rewards/FloatingReward.h"

// Floats reward texts on a layer above the popups.
class FloatingRewardManager final : public SingletonComponent<FloatingRewardManager> {
public:
    // Set by the scene builder.
    Prefab<FloatingReward> rewardTemplate;
    Ref<RectTransform> parent;

    // Starts a text of font size `size` at `point`, which lies on a canvas of that render mode. The texts of one frame
    // come from one claim: each after the one before, so that none runs over another.
    void Float(const RectTransform& point, RenderMode renderMode, const RewardConfig& rewardConfig, float size);

private:
    // Seconds that this frame's next text waits for the ones already asked for.
    float NextDelay(float duration);

    int frame = -1;
    float frameDelay = 0;
};

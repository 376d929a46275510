#pragma once

#include "home/rewards/RewardAnimation.h"

namespace Dravik::Toolkit {

// A reward whose icon shrinks as it flies to its destination.
class FlyingIcon final : public RewardAnimation {
public:
    // Set by the scene builder.
    Ref<Transform> destination;
    float scale = 0.5f;
    float duration = 0.6f;
    Ref<RectTransform> iconTransform;
    Event<> onFinish;  // after the arrival and the completion

    void SetDestination(Transform& target) override { destination = &target; }
    void Init(int amount) override;
    void Play() override;

private:
    void Arrive();
};

}  // namespace Dravik::Toolkit

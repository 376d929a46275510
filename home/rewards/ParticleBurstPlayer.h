#pragma once

#include "home/rewards/RewardAnimation.h"
#include "platform/particles.h"

namespace Dravik::Toolkit {

// A reward whose icon shrinks away while a burst of copies flies to the destination.
class ParticleBurstPlayer final : public RewardAnimation {
public:
    // Set by the scene builder.
    Ref<RectTransform> iconTransform;
    Ref<UIParticleEffect> particleBurst;

    void SetDestination(Transform& destination) override { particleBurst->SetAttractor(&destination); }
    void Init(int amount) override;
    void Play() override;

    // Bound to the burst's first arrival and to its end.
    void OnFirstParticleFinish() { ReceiveReward(); }
    void OnLastParticleFinish() { Complete(); }
};

}  // namespace Dravik::Toolkit

#pragma once

#include "platform/particles.h"

// Plays a particle system whenever it is shown, already running for `simulateTime` when that is set.
class PlayParticleSystemOnShow final : public Component {
public:
    // Set by the scene builder.
    float simulateTime = 0;  // seconds
    ParticleSystem* ps = nullptr;

protected:
    void OnEnable() override;
};

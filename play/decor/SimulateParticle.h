#pragma once

#include "platform/particles.h"

namespace BoardDecor {

// Starts a particle effect as though it had been running for `simulationTime` already.
class SimulateParticle final : public Component {
public:
    // Set by the scene builder.
    ParticleSystem* ps = nullptr;
    float simulationTime = 1;  // seconds

protected:
    void Start() override;
};

}  // namespace BoardDecor

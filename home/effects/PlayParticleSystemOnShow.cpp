/*
 * Starts the system on enable, skipping the simulation for times of a millisecond or less.
 */
#include "home/effects/PlayParticleSystemOnShow.h"

namespace {

constexpr float NoSimulation = 0.001f;

}  // namespace

void PlayParticleSystemOnShow::OnEnable() {
    if (simulateTime > NoSimulation) ps->Simulate(simulateTime);
    ps->Play();
}

/*
 * Simulates first and plays second, so that the effect goes on from the advanced state.
 */
#include "play/decor/SimulateParticle.h"

namespace BoardDecor {

void SimulateParticle::Start() {
    ps->Simulate(simulationTime);
    ps->Play();
}

}  // namespace BoardDecor

#include "play/decor/SimulateParticle.h"

void SimulateParticle::Start() {
    ps->Simulate(simulationTime);
    ps->Play();
}

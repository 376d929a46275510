/*
 * Passes playback calls on to the emitter of each system in the family, and steps its own emitter
 * once a frame while it plays. Only `Simulate` sets the pause flag; playing, stopping or disabling
 * clears it.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>

namespace {

constexpr float SimulationStep = 1.0f / 30;

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) {
        system->emitter.StopEmitting();
        system->isPaused = false;
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (ParticleSystem* system : Family()) {
        system->emitter.Clear();
        system->emitter.Start();
        // The last step takes what is left: 0.05 seconds run as 1/30 and then about 0.0167.
        for (float left = seconds; left > 0; left -= SimulationStep)
            system->emitter.Advance(std::min(left, SimulationStep));
        system->isPaused = true;
    }
}

void ParticleSystem::Draw(Painter& painter) {
    emitter.Draw(painter, GetTransform().LocalToWorld(), {Color::White(), CurrentMaterial()}, emitter.Particles());
}

void ParticleSystem::OnEnable() {
    if (emitter.Settings.PlayOnEnable) PlayAlone();
}

void ParticleSystem::Update() {
    if (IsPlaying()) emitter.Advance(Time::DeltaTime());
}

void ParticleSystem::OnDisable() {
    emitter.Clear();
    isPaused = false;
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::PlayAlone() {
    // A paused system goes on with the cycle that `Simulate` left, so only its flag is cleared.
    if (!isPaused && !emitter.IsEmitting()) emitter.Start();
    isPaused = false;
}

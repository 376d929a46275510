/*
 * Starts the listed effects in order and passes over empty entries.
 */
#include "home/effects/PlayParticles.h"

#include "platform/particles.h"

void PlayParticles::Play() {
    for (UIParticleEffect* system : particles) {
        if (system) system->Play();
    }
}

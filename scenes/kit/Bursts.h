#pragma once

#include <string>

#include "home/effects/PlayParticleBurst.h"
#include "platform/particles.h"
#include "scenes/kit/Art.h"
#include "scenes/kit/ParticleLooks.h"
#include "scenes/kit/Placement.h"

namespace Kit {

// An effect with one of the ParticleLooks.
UIParticleEffect& AddParticles(Component& parent, std::string name, ParticleSettings look, Vector2 position = {});
// On `Play`, `count` icons burst out and then fly to the target one after another; a single one is drawn larger.
// They fly above the rest of their screen or popup.
UIParticleEffect& AddRewardBurst(Component& parent, const Art& icon, int count, Transform* target,
                                 Vector2 position = {});

// A ring of sparkles that its `Play` sets off, for a popup's moment of joy. Add it last, to show above the rest.
PlayParticleBurst& AddSparkleBurst(Component& parent, Vector2 position = {});

}  // namespace Kit

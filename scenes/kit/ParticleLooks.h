#pragma once

#include "platform/particles.h"

// The game's particle effects, ready to assign: `effect.Settings() = ParticleLooks::FlyingReward(coin, 12)`.
namespace ParticleLooks {

// Lengths of the effects that take a `unit`: how many local units make one world unit.
inline constexpr float InWorld = 1;
inline constexpr float OnCanvas = 100;

// For a UI effect with an attractor: icons `size` canvas units wide burst out, then arrive one after another.
ParticleSettings FlyingReward(SpritePtr icon, int count, float size = 96);
// A single ring of sparkles, over in 0.7 s.
ParticleSettings StarBurst(float unit);
// Sparkles that come and go for as long as the effect is enabled, over an area or a shape sprite.
ParticleSettings Twinkles(float unit, Vector2 area = {});
// One shower of paper, shot upwards when the effect is enabled.
ParticleSettings Confetti(float unit);

}  // namespace ParticleLooks

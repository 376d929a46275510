#pragma once

#include <vector>

#include "platform/engine.h"

class UIParticleEffect;

// Fires a group of particle effects together.
class PlayParticles final : public Component {
public:
    // Set by the scene builder.
    std::vector<UIParticleEffect*> particles;

    void Play();
};

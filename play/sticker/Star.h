#pragma once

#include "core/PooledComponent.h"

class ParticleSystem;

// The burst of stars on a sticker that has just been stuck.
class Star final : public PooledComponent<Star> {
public:
    // Set by the scene builder.
    float duration = 0.75f;
    ParticleSystem* ps = nullptr;

    // Plays the burst and goes back to the pool after `duration`.
    void Init();
    void Destroy() { Recycle(); }
};

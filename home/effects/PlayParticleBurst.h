#pragma once

#include "platform/particles.h"

// Plays a UI particle effect on demand and hands its events to one action each.
class PlayParticleBurst final : public Component {
public:
    // Set by the scene builder, or found on the own object.
    RectTransform* _transform = nullptr;
    UIParticleEffect* effect = nullptr;

    RectTransform& transform() const { return *_transform; }

    void Play();
    // Each replaces the listeners of its event with the action, when it is set.
    PlayParticleBurst& OnFirstParticleFinish(Action action);
    PlayParticleBurst& OnParticleFinish(Action action);
    PlayParticleBurst& OnStop(Action action);

protected:
    void OnValidate() override;
};

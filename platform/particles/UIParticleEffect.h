#pragma once

#include "platform/particles/ParticleEmitter.h"
#include "platform/ui/controls/ControlEvent.h"
#include "platform/ui/graphics/Graphic.h"

// Particles on a canvas, on scaled time, bursting from the rectangle's pivot. With an attractor they then curve to it
// and arrive as their life ends. Rewards hang on the events, so an effect that was played always raises them: also
// without an attractor, when nothing is drawn, and while its object is inactive. Only its destruction ends it early.
class UIParticleEffect final : public Graphic {
public:
    UIParticleEffect();

    ParticleSettings& Settings() { return emitter.Settings; }
    // On any canvas or in the world, and free to move. Null for none.
    void SetAttractor(Transform* target);

    // Once for each `Play`, before that particle's `OnArrival`.
    ControlEvent<>& OnFirstArrival() { return onFirstArrival; }
    ControlEvent<>& OnArrival() { return onArrival; }
    // When it no longer emits and the last particle has arrived.
    ControlEvent<>& OnStop() { return onStop; }

    // Particles still on their way from an earlier play fly on.
    void Play();
    // Stops emitting; the particles still arrive.
    void Stop() { emitter.StopEmitting(); }
    bool IsPlaying() const { return isPlaying; }
    // As they are drawn, in local space.
    std::vector<Particle> Particles() const;

    void Draw(Painter& painter, const Paint& paint) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Driver;

    void Advance(float seconds);
    void RaiseFirstArrival();
    // A listener that fails is logged, and the later events still come.
    void Raise(ControlEvent<>& event);

    ParticleEmitter emitter;
    Ref<Transform> attractor;
    bool isPlaying = false;
    bool awaitsFirstArrival = false;
    ControlEvent<> onFirstArrival;
    ControlEvent<> onArrival;
    ControlEvent<> onStop;
};

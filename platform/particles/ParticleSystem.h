#pragma once

#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Renderer.h"

// Particles in the world, on scaled time; they move with the object. Disabling it removes them.
// `Play`, `Stop` and `Simulate` also reach the systems on the objects below it.
class ParticleSystem final : public Renderer {
public:
    ParticleSettings& Settings() { return emitter.Settings; }
    // Particles are born on the sprite's opaque parts; null goes back to the settings' area.
    void SetShapeSprite(SpritePtr sprite) { emitter.SetShape(std::move(sprite)); }

    // Goes on after `Simulate`; otherwise begins emitting, unless it is emitting already.
    void Play();
    // Stops emitting; the particles live out their lives.
    void Stop();
    // Restarts, runs `seconds` ahead at once, and waits there for `Play`.
    void Simulate(float seconds);
    void Emit(int count) { emitter.Emit(count); }

    // While it emits or has particles, and is not waiting after `Simulate`.
    bool IsPlaying() const { return emitter.IsAlive() && !isPaused; }
    const std::vector<Particle>& Particles() const { return emitter.Particles(); }

    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // This system and the active ones below it.
    std::vector<ParticleSystem*> Family() const;
    void PlayAlone();

    ParticleEmitter emitter;
    bool isPaused = false;
};

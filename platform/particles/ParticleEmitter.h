#pragma once

#include <vector>

#include "platform/particles/ParticleSettings.h"
#include "platform/random/RandomGenerator.h"
#include "platform/render/Painter.h"

struct Particle {
    Vector2 Position;
    Vector2 Velocity;
    float Age = 0;
    float Lifetime = 0;
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    Color Tint{1, 1, 1, 1};

    // How much of its life has passed, from 0 to 1.
    float Progress() const { return Age < Lifetime ? Age / Lifetime : 1; }
};

// The simulation behind every particle effect, in the effect's local space. It has a generator of its own, so effects
// never disturb the game's random numbers.
class ParticleEmitter {
public:
    ParticleEmitter();

    ParticleSettings Settings;

    // Particles are born on the sprite's opaque parts instead of the settings' area; null goes back to that.
    void SetShape(SpritePtr sprite);

    // Begins a cycle; the particles already alive stay.
    void Start();
    void StopEmitting() { isEmitting = false; }
    // Stops emitting and removes every particle.
    void Clear();
    void Emit(int count);
    // Gives the number of particles whose life ended.
    int Advance(float seconds);

    bool IsEmitting() const { return isEmitting; }
    bool IsAlive() const { return isEmitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    // Draws particles with the picture, sizing and fading of the settings.
    void Draw(Painter& painter, const Matrix& localToWorld, const Paint& paint,
              const std::vector<Particle>& shown) const;

private:
    void AdvanceCycle(float seconds);
    Particle NewParticle(float direction);
    Vector2 BirthPlace();
    float Pick(ParticleRange range);
    int PickIndex(size_t count);

    RandomGenerator random;
    std::vector<Particle> particles;
    SpritePtr shape;
    std::vector<Rect> shapeCells;  // found at the first birth
    bool isEmitting = false;
    float cycleTime = 0;
    float owed = 0;  // the fraction of a particle that the rate has not emitted yet
};

/*
 * Simulates a set of particles and draws them as sprites or plain rectangles. Start resets the
 * cycle and releases the first burst; each Advance then moves and ages the living, removes the
 * ended and lets the cycle add new ones. Speed, lifetime, size, spin and tint are drawn once at
 * birth, whereas gravity, drag, sizing and fading are read from Settings at every step or drawing,
 * so changing those also affects particles already alive.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace {

constexpr float PopInSeconds = 0.15f;
constexpr float ShapeResolution = 48;  // cells along the longer side of a shape sprite
constexpr int OpaqueAlpha = 128;

// Hands every emitter its own seed, the same ones in every run.
struct Seeds {
    RandomGenerator Generator{0};
};

Vector2 Heading(float degrees) { return {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)}; }

// The opaque parts of a sprite, in its local units; all of it when none is opaque.
std::vector<Rect> OpaqueCells(const Sprite& sprite) {
    // The scale follows the longer side: a sprite 3 by 2 units asks for 48 / 3 = 16 cells to the
    // unit.
    const Picture picture =
        sprite.GetTexture()->Rasterize(ShapeResolution / std::max(sprite.Size().x, sprite.Size().y));
    const Rect bounds = sprite.Bounds();
    const auto corner = [&](int x, int y) {
        return bounds.PointAt({static_cast<float>(x) / picture.Width(), static_cast<float>(y) / picture.Height()});
    };
    std::vector<Rect> cells;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a >= OpaqueAlpha)
                cells.push_back(Rect::FromMinMax(corner(x, y), corner(x + 1, y + 1)));
        }
    }
    // BirthPlace picks one of these cells without checking, so the list must not be empty.
    if (cells.empty()) cells.push_back(bounds);
    return cells;
}

// At t = 0.5 Shrink gives 0.75, Grow 0.875 and Twinkle its peak of 1. PopIn goes by age in seconds
// instead, reaching full size at 0.15 however long the lifetime.
float SizeFactor(SizeOverLife sizing, const Particle& particle) {
    const float t = particle.Progress();
    switch (sizing) {
        case SizeOverLife::PopIn: return std::sqrt(Mathf::Clamp01(particle.Age / PopInSeconds));
        case SizeOverLife::Shrink: return 1 - t * t;
        case SizeOverLife::Grow: return 1 - std::pow(1 - t, 3.0f);
        case SizeOverLife::Twinkle: return std::sin(t * Mathf::Pi);
        case SizeOverLife::Constant: break;
    }
    return 1;
}

}  // namespace

ParticleEmitter::ParticleEmitter() : random(RunState<Seeds>().Generator.NextBits()) {}

void ParticleEmitter::SetShape(SpritePtr sprite) {
    shape = std::move(sprite);
    // Empty cells make the next birth work them out from the new sprite.
    shapeCells.clear();
}

// Particles still alive from before are kept. A duration of 0 releases the burst and nothing after
// it.
void ParticleEmitter::Start() {
    isEmitting = Settings.Duration > 0;
    cycleTime = 0;
    owed = 0;
    Emit(Settings.Burst);
}

void ParticleEmitter::Clear() {
    StopEmitting();
    particles.clear();
}

void ParticleEmitter::Emit(int count) {
    // Each particle gets its own slice of the directions, so that a burst never comes out lopsided.
    for (int i = 0; i < count; ++i) {
        // With four particles over 0 to 360 degrees and a random value of 0.5 each time, the
        // shares 0.125, 0.375, 0.625 and 0.875 give 45, 135, 225 and 315.
        const float share = (i + random.Value()) / count;
        particles.push_back(NewParticle(Mathf::Lerp(Settings.Direction.Min, Settings.Direction.Max, share)));
    }
}

int ParticleEmitter::Advance(float seconds) {
    // Exponential decay makes drag independent of the step length: two half steps keep the same
    // share of the speed as a whole one.
    const float keptSpeed = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity - Vector2(0, Settings.Gravity * seconds)) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    const auto ended =
        std::erase_if(particles, [](const Particle& each) { return Time::HasReached(each.Age, each.Lifetime); });
    // New particles come after the ageing and removal, so they start at age 0 and are not moved
    // until the next call.
    if (isEmitting) AdvanceCycle(seconds);
    return static_cast<int>(ended);
}

// Draws the list it is given, which need not be the emitter's own particles.
void ParticleEmitter::Draw(Painter& painter, const Matrix& localToWorld, const Paint& paint,
                           const std::vector<Particle>& shown) const {
    const SpritePtr& image = Settings.Image;
    const float heightPerWidth = image ? image->Size().y / image->Size().x : 1;
    for (const Particle& particle : shown) {
        // Size is the width; the height follows the image's proportions, or equals the width
        // without one.
        const Vector2 half = Vector2(1, heightPerWidth) * (particle.Size * SizeFactor(Settings.Sizing, particle) / 2);
        // FadeOut is the final share of life spent fading: at 0.25, alpha stays 1 up to progress
        // 0.75 and is 0.4 at 0.9.
        const float alpha = Settings.FadeOut > 0 ? Mathf::Clamp01((1 - particle.Progress()) / Settings.FadeOut) : 1;
        const Paint tinted = paint.Tinted(particle.Tint * Color().WithAlpha(alpha));
        painter.SetTransform(localToWorld * Matrix::TRS(particle.Position, {0, 0, particle.Rotation}, Vector3::One()));
        if (image) {
            painter.DrawSprite(*image, Rect::FromMinMax(-half, half), tinted);
        } else {
            painter.FillRect(Rect::FromMinMax(-half, half), tinted);
        }
    }
}

void ParticleEmitter::AdvanceCycle(float seconds) {
    // Without looping, only the time left in the cycle counts: at a rate of 10, a step of 0.1 with
    // 0.05 left adds 0.5.
    owed += Settings.Rate * (Settings.Loop ? seconds : std::min(seconds, Settings.Duration - cycleTime));
    // The slack keeps rounding from costing a cycle its last particle.
    const int due = static_cast<int>(owed + 1e-3f);
    // The fraction is carried over. A rate of 10 in steps of 0.25 owes 2.5, emits 2, then owes 3
    // and emits 3.
    owed -= due;
    Emit(due);

    cycleTime += seconds;
    if (cycleTime < Settings.Duration) return;
    // The overshoot goes into the next cycle, so loops keep their rhythm whatever the step length.
    cycleTime -= Settings.Duration;
    isEmitting = Settings.Loop;
    if (isEmitting) Emit(Settings.Burst);
}

Particle ParticleEmitter::NewParticle(float direction) {
    Particle particle;
    particle.Position = BirthPlace();
    particle.Velocity = Heading(direction) * Pick(Settings.Speed);
    particle.Lifetime = Pick(Settings.Lifetime);
    particle.Size = Pick(Settings.Size);
    particle.Rotation = Pick(Settings.Rotation);
    particle.Spin = Pick(Settings.Spin);
    // Without colours the particle keeps its default tint.
    if (!Settings.Colors.empty()) particle.Tint = Settings.Colors[PickIndex(Settings.Colors.size())];
    return particle;
}

Vector2 ParticleEmitter::BirthPlace() {
    // The sprite is rasterized at the first birth that needs it, and the cells are reused until
    // SetShape clears them.
    if (shape && shapeCells.empty()) shapeCells = OpaqueCells(*shape);
    const Rect area =
        shape ? shapeCells[PickIndex(shapeCells.size())] : Rect::FromMinMax(-Settings.Area / 2, Settings.Area / 2);
    const Vector2 centre = area.PointAt({random.Value(), random.Value()});
    // The square root spreads births evenly over the disc: a value of 0.25 lands at half the
    // radius, within which lies a quarter of the area. Without it they would crowd the centre.
    const float distance = Settings.Radius * std::sqrt(random.Value());
    return centre + Heading(Pick({0, 360})) * distance;
}

float ParticleEmitter::Pick(ParticleRange range) { return Mathf::Lerp(range.Min, range.Max, random.Value()); }

int ParticleEmitter::PickIndex(size_t count) { return random.Range(0, static_cast<int>(count)); }

/*
 * Fills in the settings of the game's particle effects and leaves the playing to the effect that
 * receives them. The looks that take a `unit` state their lengths in world units and multiply
 * sizes, speeds and gravity by it, so that one look serves both the world and a canvas. Times,
 * angles and drag are not lengths and stay unscaled; a new setting has to follow the same split.
 */
#include "scenes/kit/ParticleLooks.h"

#include "scenes/kit/Surfaces.h"

namespace ParticleLooks {
namespace {

// With 100 canvas units to a world unit, a speed of 4.5 to 9 becomes 450 to 900.
constexpr ParticleRange Scaled(ParticleRange range, float unit) { return {range.Min * unit, range.Max * unit}; }

}  // namespace

ParticleSettings FlyingReward(SpritePtr icon, int count, float size) {
    // A lone icon rises straight up from its starting point, with no ring, tilt or spin to scatter
    // it.
    if (count == 1) {
        return {.Image = std::move(icon),
                .Burst = 1,
                .Lifetime = {0.9f},
                .Speed = {700},
                .Direction = {90},
                .Size = {size},
                .Drag = 5};
    }
    // The spread of lifetimes, 0.85 to 1.45 s, is what sets the arrivals apart. Icons vary a
    // little in size: 81.6 to 96 for a `size` of 96.
    return {.Image = std::move(icon),
            .Burst = count,
            .Radius = 30,
            .Lifetime = {0.85f, 1.45f},
            .Speed = {600, 1500},
            .Size = Scaled({0.85f, 1}, size),
            .Rotation = {-25, 25},
            .Spin = {-40, 40},
            .Drag = 6,
            .Sizing = SizeOverLife::PopIn};
}

ParticleSettings StarBurst(float unit) {
    return {.Image = Kit::SpriteOf(Arts::Sparkle),
            .Colors = {Style::White, Style::Gold, Style::Gold, Style::Orange},
            .Burst = 16,
            .Radius = 0.3f * unit,
            .Lifetime = {0.45f, 0.7f},
            .Speed = Scaled({4.5f, 9}, unit),
            .Size = Scaled({0.4f, 0.85f}, unit),
            .Spin = {-160, 160},
            .Drag = 5,
            .Sizing = SizeOverLife::Shrink};
}

// `area` is used as given, already in local units, whereas speed and size are multiplied by
// `unit`.
ParticleSettings Twinkles(float unit, Vector2 area) {
    return {.Image = Kit::SpriteOf(Arts::Sparkle),
            .Colors = {Style::White, Style::White, Style::Gold},
            .PlayOnEnable = true,
            .Rate = 16,
            .Duration = 1,
            .Loop = true,
            .Area = area,
            .Lifetime = {0.7f, 1.3f},
            .Speed = Scaled({0.1f, 0.4f}, unit),
            .Direction = {90},
            .Size = Scaled({0.35f, 0.9f}, unit),
            .Spin = {-45, 45},
            .Sizing = SizeOverLife::Twinkle};
}

// The paper leaves within 40 degrees either side of straight up, from a strip that is 300 by 50 on
// a canvas, and gravity then pulls it back down.
ParticleSettings Confetti(float unit) {
    return {.Image = Kit::SpriteOf(Arts::Confetti),
            .Colors = {Style::Gold, Style::Orange, Style::Red, Style::Pink, Style::Purple, Style::Blue, Style::Green},
            .PlayOnEnable = true,
            .Burst = 80,
            .Area = Vector2(3, 0.5f) * unit,
            .Lifetime = {2, 3.2f},
            .Speed = Scaled({8, 26}, unit),
            .Direction = {50, 130},
            .Size = Scaled({0.22f, 0.4f}, unit),
            .Rotation = {0, 360},
            .Spin = {-420, 420},
            .Gravity = 12 * unit,
            .Drag = 2.6f,
            .FadeOut = 0.25f};
}

}  // namespace ParticleLooks

#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/Sprite.h"

// Each particle draws its own value from this range.
struct ParticleRange {
    float Min = 0;
    float Max = Min;
};

enum class SizeOverLife {
    Constant,
    PopIn,    // springs up at birth, then stays
    Shrink,   // down to nothing
    Grow,     // up from nothing, fast at first
    Twinkle,  // up from nothing and down again
};

// What a particle effect emits. Lengths are in the effect's local units: world units, or canvas units on a canvas.
struct ParticleSettings {
    SpritePtr Image;            // null draws plain squares
    std::vector<Color> Colors;  // each particle takes one; white when there are none

    bool PlayOnEnable = false;
    int Burst = 0;       // particles emitted at the start of each cycle
    float Rate = 0;      // particles per second during it
    float Duration = 0;  // of a cycle, in seconds
    bool Loop = false;   // needs a duration

    // Particles are born within `Radius` of a point of the `Area` around the origin.
    float Radius = 0;
    Vector2 Area;

    ParticleRange Lifetime{1};
    ParticleRange Speed;
    ParticleRange Direction{0, 360};  // degrees, anticlockwise from the right
    ParticleRange Size{1};            // the width
    ParticleRange Rotation;           // degrees
    ParticleRange Spin;               // degrees per second
    float Gravity = 0;                // downwards
    float Drag = 0;                   // how fast the speed dies down, per second
    SizeOverLife Sizing = SizeOverLife::Constant;
    float FadeOut = 0;  // the last share of its life over which a particle fades
};

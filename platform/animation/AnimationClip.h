#pragma once

#include <string>
#include <string_view>
#include <vector>

// `X` and `Y` are offsets from the rest position; `Rotation` is in degrees, anticlockwise.
enum class AnimatedProperty { X, Y, Rotation, ScaleX, ScaleY, Alpha };

// How far a part is from its rest.
struct PartPose {
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1, Alpha = 1;
};

struct AnimationKey {
    float Time = 0;
    float Value = 0;
};

// One property of one part over time.
struct AnimationTrack {
    std::string Part;
    AnimatedProperty Property = AnimatedProperty::X;
    std::vector<AnimationKey> Keys;  // at least one, in rising time

    // A smooth curve through the keys that never overshoots them; the first and last values hold outside them.
    float Evaluate(float time) const;
};

struct AnimationEvent {
    std::string Name;
    float Time = 0;
};

struct AnimationClip {
    std::string Name;
    float Duration = 0;  // seconds
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    // Writes the properties of `part` that this clip animates, and leaves the others.
    void Sample(std::string_view part, float time, PartPose& pose) const;
};

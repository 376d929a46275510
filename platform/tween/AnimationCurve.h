#pragma once

#include <initializer_list>
#include <vector>

// A point of a curve, with the slopes at which the curve arrives and leaves; flat by default.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

// A smooth curve through keyframes in order of time. Its values are not clamped.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : keys(keys) {}

    // Holds its first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;
    // The time of the last key. As an ease, the curve is stretched so that this falls on the tween's end.
    float Length() const { return keys.empty() ? 0.0f : keys.back().Time; }

private:
    std::vector<Keyframe> keys;
};

/*
 * Turns keyed tracks into poses. Sample picks the tracks of one part and writes each value into
 * the pose through Field, while Evaluate interpolates between the two keys around the time, with
 * slopes from Tangent.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace {

// Flat at the ends and where the curve turns; elsewhere the harmonic mean of both sides, which cannot overshoot.
float Tangent(const std::vector<AnimationKey>& keys, size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const float rise = keys[i].Value - keys[i - 1].Value;
    const float nextRise = keys[i + 1].Value - keys[i].Value;
    // This also keeps a zero rise out of the divisions below.
    if (rise * nextRise <= 0) return 0;
    // Keys (0, 0), (1, 1) and (2, 4) have slopes 1 and 3 around the middle one, which gives 2 / (1
    // + 1/3) = 1.5.
    return 2 / ((keys[i].Time - keys[i - 1].Time) / rise + (keys[i + 1].Time - keys[i].Time) / nextRise);
}

float& Field(PartPose& pose, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::X: return pose.X;
        case AnimatedProperty::Y: return pose.Y;
        case AnimatedProperty::Rotation: return pose.Rotation;
        case AnimatedProperty::ScaleX: return pose.ScaleX;
        case AnimatedProperty::ScaleY: return pose.ScaleY;
        case AnimatedProperty::Alpha: break;
    }
    return pose.Alpha;
}

}  // namespace

float AnimationTrack::Evaluate(float time) const {
    // The first key later than `time`. Of several keys at the same time the last one counts, and
    // `span` below is never zero.
    const size_t next = std::ranges::upper_bound(Keys, time, {}, &AnimationKey::Time) - Keys.begin();
    if (next == 0) return Keys.at(0).Value;
    if (next == Keys.size()) return Keys.back().Value;

    const AnimationKey& from = Keys[next - 1];
    const AnimationKey& to = Keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float bend = (1 - t) * Tangent(Keys, next - 1) - t * Tangent(Keys, next);
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

void AnimationClip::Sample(std::string_view part, float time, PartPose& pose) const {
    for (const AnimationTrack& track : Tracks) {
        if (track.Part == part) Field(pose, track.Property) = track.Evaluate(time);
    }
}

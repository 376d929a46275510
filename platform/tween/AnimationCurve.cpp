#include "platform/tween/AnimationCurve.h"

#include <algorithm>

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    if (next == keys.begin()) return keys.front().Value;
    if (next == keys.end()) return keys.back().Value;

    // A cubic Hermite segment.
    const Keyframe& from = *(next - 1);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1.0f - t;
    return from.Value + (next->Value - from.Value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.OutTangent * rest - next->InTangent * t);
}

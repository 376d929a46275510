/*
 * Moves four channels between a start and an end value and writes each result through the setter.
 * Begin reads the start from the getter only if none was set before, so a restart does not read
 * the property again.
 */
#include "platform/tween/ValueTimeline.h"

#include <cmath>

ValueTimeline::ValueTimeline(Component* owner, Getter get, Setter set, TweenValue end, double duration)
    : Timeline(duration), owner(owner), hasOwner(owner != nullptr), get(std::move(get)), set(std::move(set)), end(end) {
    ease = [](float t) { return EvaluateEase(DefaultEase, t); };
    SetTarget(owner);
}

void ValueTimeline::SetStart(const TweenValue& value) {
    start = value;
    set(value);
}

void ValueTimeline::Begin() {
    if (!start) start = get();
    for (size_t i = 0; i < end.channels.size(); ++i) {
        const double from = start->channels[i];
        double& to = end.channels[i];
        if (isRelative) {
            to += from;
        } else if (takesShortestTurn) {
            // From 350 to 10 the end becomes 370, which interpolates forward by 20.
            to = from + Mathf::DeltaAngle(static_cast<float>(from), static_cast<float>(to));
        }
    }
}

void ValueTimeline::Show(double fraction, int loopsAdded, bool) {
    TweenValue value;
    for (size_t i = 0; i < value.channels.size(); ++i) {
        // Beyond 1 this extrapolates: from 0 to 10, half a loop after 2 added ones gives 25.
        value.channels[i] = std::lerp(start->channels[i], end.channels[i], fraction + loopsAdded);
    }
    set(value);
}

#pragma once

#include "platform/tween/Timeline.h"

// Animates one value through its getter and setter. Private to the tween library.
class ValueTimeline final : public Timeline {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    // `owner` is what the accessors touch, if anything; the tween dies with it whatever target it is given later.
    ValueTimeline(Component* owner, Getter get, Setter set, TweenValue end, double duration);

    bool IsAlive() const override { return Timeline::IsAlive() && (!hasOwner || owner); }
    void SetStart(const TweenValue& value) override;

    // The channels are angles that each take the shortest way to their end.
    bool takesShortestTurn = false;
    // The end value is an amount added to the start value.
    bool isRelative = false;

protected:
    void Begin() override;
    void Show(double fraction, int loopsAdded, bool notify) override;

private:
    Ref<Component> owner;
    bool hasOwner;
    Getter get;
    Setter set;
    std::optional<TweenValue> start;
    TweenValue end;
};

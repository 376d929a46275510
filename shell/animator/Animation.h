#pragma once

namespace Dravik::Toolkit {

// One step of a UIAnimator.
class Animation {
public:
    static constexpr float DefaultDuration = 0.5f;

    explicit Animation(float duration = DefaultDuration) : duration(duration) {}
    virtual ~Animation() = default;

    float Duration() const { return duration; }
    // Stops the target's tweens and sets the start value.
    virtual void Init() {}
    // Starts the tween to the end value.
    virtual void Play() {}

private:
    float duration;
};

// Holds back the steps after it for its duration.
class Interval final : public Animation {
public:
    using Animation::Animation;
};

}  // namespace Dravik::Toolkit

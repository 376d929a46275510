#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenValue.h"

class Timeline;

enum class LoopType { Restart, Yoyo, Incremental };

// A weak handle to a tween made by Tweens. Once the tween is killed, by itself at its end too, every call does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(AnimationCurve curve) const;
    Tween SetDelay(float seconds) const;
    // A count of -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // A tween that is kept at its end can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    Tween SetUnscaledTime(bool unscaled = true) const;
    // The component it dies with and can be killed by.
    Tween SetTarget(Component* target) const;
    Tween SetId(std::string id) const;
    // Starts from this value, written at once, instead of the one found at the start. A scale takes a Vector3.
    Tween From(TweenValue start) const;

    // Each replaces the callback set before.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnStepComplete(Action callback) const;
    Tween OnComplete(Action callback) const;
    Tween OnKill(Action callback) const;

    void Kill(bool complete = false) const;
    // Jumps to the end, with the callbacks on the way; nothing for an infinite loop.
    void Complete() const;
    // Plays again from the start values it first took, after its delay.
    void Restart() const;
    void Pause() const;
    void Play() const;
    // Jumps, without callbacks, to a time counted from the end of the delay. It goes on playing, or stays paused.
    void Goto(float seconds) const;

    bool IsActive() const;
    bool IsPlaying() const;

protected:
    // Null once the tween is killed or its target destroyed.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> timeline;
};

/*
 * Gives callers a handle that changes or controls a timeline without owning it. The setters and
 * controls go through With, which locks the weak pointer for the length of the call and skips the
 * change if the tween is dead. With returns the handle either way, so setters can be chained
 * without checking.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/Timeline.h"

std::shared_ptr<Timeline> Tween::Lock() const {
    auto locked = timeline.lock();
    return locked && locked->IsAlive() ? locked : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The change has run by the time With returns, so the lambdas may capture parameters by
    // reference and move from them.
    if (const auto locked = Lock()) change(*locked);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    // The ease is copied into the stored function, which outlives this call.
    return With([=](Timeline& tween) { tween.ease = [ease](float t) { return EvaluateEase(ease, t); }; });
}

Tween Tween::SetEase(AnimationCurve curve) const {
    // The fraction is stretched over the curve's length: halfway through the time, a curve of
    // length 2 is read at 1.
    return With([&](Timeline& tween) { tween.ease = [curve](float t) { return curve.Evaluate(t * curve.Length()); }; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](Timeline& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](Timeline& tween) {
        // Any negative count loops for ever, and 0 becomes 1.
        tween.loops = count < 0 ? Timeline::Infinite : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([=](Timeline& tween) { tween.autoKill = autoKill; });
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    return With([=](Timeline& tween) { tween.isUnscaled = unscaled; });
}

Tween Tween::SetTarget(Component* target) const {
    return With([=](Timeline& tween) { tween.SetTarget(target); });
}

Tween Tween::SetId(std::string id) const {
    return With([&](Timeline& tween) { tween.id = std::move(id); });
}

Tween Tween::From(TweenValue start) const {
    return With([&](Timeline& tween) { tween.SetStart(start); });
}

Tween Tween::OnStart(Action callback) const {
    return With([&](Timeline& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](Timeline& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Action callback) const {
    return With([&](Timeline& tween) { tween.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](Timeline& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Action callback) const {
    return With([&](Timeline& tween) { tween.onKill = std::move(callback); });
}

void Tween::Kill(bool complete) const {
    // Completing may already have killed the tween, and then the next lookup finds nothing. A
    // tween that loops for ever is not completed, only killed.
    if (complete) Complete();
    With([](Timeline& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    With([](Timeline& tween) { tween.Complete(); });
}

void Tween::Restart() const {
    With([](Timeline& tween) { tween.Restart(); });
}

void Tween::Pause() const {
    With([](Timeline& tween) { tween.SetPaused(true); });
}

void Tween::Play() const {
    With([](Timeline& tween) { tween.SetPaused(false); });
}

void Tween::Goto(float seconds) const {
    With([=](Timeline& tween) { tween.Goto(seconds); });
}

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
    const auto tween = Lock();
    return tween && tween->IsPlaying();
}

#pragma once

#include <optional>

#include "platform/tween/Tween.h"

// What stands behind a Tween handle: its clock, loops and callbacks. By itself it animates nothing, like a delayed
// call. Private to the tween library.
class Timeline {
public:
    static constexpr int Infinite = -1;

    explicit Timeline(double duration);
    Timeline(const Timeline&) = delete;
    virtual ~Timeline() = default;

    virtual bool IsAlive() const { return !isKilled && (!target || *target); }
    bool IsPlaying() const { return !isPaused && !isComplete; }
    bool Targets(const Component* component) const { return component && target && *target == component; }
    void SetTarget(Component* component);
    virtual void SetStart(const TweenValue&) {}
    // The length of all loops together, without the delay.
    double TotalDuration() const;

    // Catches up with the frame's clock.
    void Tick();
    void Kill();
    void Complete();
    void Restart();
    void SetPaused(bool paused);
    void Goto(double seconds);
    // Shows the tween at a time counted from the end of its delay. Moving backwards is always silent.
    void Seek(double seconds, bool notify);

    double duration;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<float(float)> ease;
    bool autoKill = true;
    bool isUnscaled = false;
    // A sequence drives it, not the frame.
    bool isNested = false;
    std::string id;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    // Takes the start values; runs once.
    virtual void Begin() {}
    // Shows a fraction of one loop, already eased; in an incremental loop, after `loopsAdded` whole ones.
    virtual void Show(double /*fraction*/, int /*loopsAdded*/, bool /*notify*/) {}
    // The next Show begins the loop anew.
    virtual void Rewind() {}
    // Changes whenever a control moves or ends the tween, which tells a step in progress to give way.
    int Generation() const { return generation; }

private:
    void ShowInLoop(double fraction, bool notify);
    // False when the callback took control of this tween.
    bool Notify(Action callback);
    void SyncClock();

    std::optional<Ref<Component>> target;
    // Since the start of the delay.
    double elapsed = 0.0;
    double position = 0.0;
    double lastScaledTime = 0.0;
    double lastUnscaledTime = 0.0;
    int loop = 0;
    int generation = 0;
    bool hasBegun = false;
    bool isPaused = false;
    bool isComplete = false;
    bool isKilled = false;
};

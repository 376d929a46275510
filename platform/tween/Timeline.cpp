/*
 * Turns frame time into a position, the position into a loop and a fraction, and hands the eased
 * fraction to Show, running the callbacks on the way. Tick, Complete and Goto all go through Seek.
 * Controls that move or end the tween raise the generation, and a Seek still under way compares it
 * after its callbacks to know when to give way.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/log.h"

Timeline::Timeline(double duration) : duration(duration > 0.0 ? duration : 0.0) { SyncClock(); }

void Timeline::SetTarget(Component* component) { target = component ? std::optional(Ref(component)) : std::nullopt; }

double Timeline::TotalDuration() const {
    return loops == Infinite ? std::numeric_limits<double>::infinity() : duration * loops;
}

void Timeline::Tick() {
    if (!IsPlaying()) return;
    elapsed += isUnscaled ? Time::UnscaledTime() - lastUnscaledTime : Time::Time() - lastScaledTime;
    SyncClock();
    // Never behind the current position, because Seek would take that for a move backwards and
    // drop the callbacks.
    if (Time::HasReached(elapsed, delay)) Seek(std::max(elapsed - delay, position), true);
}

void Timeline::Kill() {
    if (std::exchange(isKilled, true)) return;
    ++generation;
    Notify(onKill);
}

void Timeline::Complete() {
    if (loops == Infinite || isComplete) return;
    ++generation;
    Seek(TotalDuration(), true);
}

void Timeline::Restart() {
    Goto(0.0);
    Rewind();
    // Goto leaves the clock at the end of the delay; zero makes the delay run again.
    elapsed = 0.0;
    isPaused = false;
}

void Timeline::SetPaused(bool paused) {
    // On resuming, the clock is synced so that the time spent paused does not count.
    if (std::exchange(isPaused, paused)) SyncClock();
}

void Timeline::Goto(double seconds) {
    ++generation;
    Seek(std::max(seconds, 0.0), false);
    // Left at its end, it completes with its callbacks in its next step.
    isComplete = false;
    elapsed = delay + position;
    SyncClock();
}

void Timeline::Seek(double seconds, bool notify) {
    if (!std::exchange(hasBegun, true)) {
        Begin();
        if (notify && !Notify(onStart)) return;
    }
    if (seconds < position) notify = false;
    position = std::min(seconds, TotalDuration());
    const bool reachedEnd = Time::HasReached(seconds, TotalDuration());
    const int before = generation;

    // With a duration of 2 and 3 loops, second 5 falls in loop 2 at fraction 0.5. Second 6 would
    // compute loop 3, so the end is pinned to loop 2 and shown at fraction 1.
    const auto lastLoop = [&] {
        if (reachedEnd) return loops - 1;
        return duration > 0.0 ? static_cast<int>(position / duration) : 0;
    }();
    if (lastLoop < loop) {
        loop = lastLoop;
        Rewind();
    }
    while (loop < lastLoop) {
        ShowInLoop(1.0, notify);
        if (generation != before) return;
        ++loop;
        if (loopType != LoopType::Yoyo) Rewind();
        if (notify && !Notify(onStepComplete)) return;
    }
    ShowInLoop(reachedEnd || duration == 0.0 ? 1.0 : position / duration - loop, notify);
    if (generation != before) return;

    isComplete = reachedEnd;
    if (!notify) return;
    // Once complete it stays so: a kill from these callbacks does not take the on-complete away.
    if (!Notify(onUpdate) && !isComplete) return;
    if (!reachedEnd || (!Notify(onStepComplete) && !isComplete)) return;
    Notify(onComplete);
    // A nested tween stays, since a dead part would end its whole sequence.
    if (isComplete && autoKill && !isNested) Kill();
}

void Timeline::ShowInLoop(double fraction, bool notify) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;
    Show(ease ? ease(static_cast<float>(fraction)) : fraction, loopType == LoopType::Incremental ? loop : 0, notify);
}

// By value, because the callback may replace itself.
bool Timeline::Notify(Action callback) {
    const int before = generation;
    if (callback) Log::Guarded(callback);
    return generation == before && IsAlive();
}

void Timeline::SyncClock() {
    lastScaledTime = Time::Time();
    lastUnscaledTime = Time::UnscaledTime();
}

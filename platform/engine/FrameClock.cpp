/*
 * Moves the run's clocks on by one frame, either stepped by a given length or measured on the
 * steady clock.
 */
#include "platform/engine/FrameClock.h"

#include <algorithm>

namespace {

// A longer frame slows the game down instead of making it jump.
constexpr double MaxMeasuredDelta = 1.0 / 15.0;

}  // namespace

void FrameClock::Advance(std::optional<double> fixedDelta) {
    const double now = isStepped ? frameRealtime + fixedDelta.value_or(0.0) : Realtime();
    // A measured frame of 0.5 s counts as 1/15 s, yet frameRealtime moves the full 0.5 s, so the
    // excess is never caught up.
    unscaledDelta = fixedDelta.value_or(std::min(now - frameRealtime, MaxMeasuredDelta));
    frameRealtime = now;
    delta = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    time += delta;
    ++frameCount;
}

double FrameClock::Realtime() const {
    return isStepped ? frameRealtime : std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

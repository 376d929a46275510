/*
 * Passes reads and the one setting through to the run's FrameClock, which is made on first use.
 */
#include "platform/engine/Time.h"

#include "platform/engine/FrameClock.h"
#include "platform/engine/RunState.h"

namespace Time {

float DeltaTime() { return static_cast<float>(RunState<FrameClock>().delta); }

float UnscaledDeltaTime() { return static_cast<float>(RunState<FrameClock>().unscaledDelta); }

double Time() { return RunState<FrameClock>().time; }

double UnscaledTime() { return RunState<FrameClock>().unscaledTime; }

double RealtimeSinceStartup() { return RunState<FrameClock>().Realtime(); }

int FrameCount() { return RunState<FrameClock>().frameCount; }

float TimeScale() { return RunState<FrameClock>().timeScale; }

// A negative scale becomes 0, and so does NaN, because it fails the comparison.
void SetTimeScale(float scale) { RunState<FrameClock>().timeScale = scale > 0.0f ? scale : 0.0f; }

}  // namespace Time

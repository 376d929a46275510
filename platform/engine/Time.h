#pragma once

// The frame's clocks. With a fixed delta they all step by it, the real one too.
namespace Time {

inline constexpr double FixedDeltaTime = 1.0 / 50.0;

float DeltaTime();
float UnscaledDeltaTime();
// Scaled seconds from the start of the run to the start of this frame.
double Time();
double UnscaledTime();
double RealtimeSinceStartup();
int FrameCount();
float TimeScale();
void SetTimeScale(float scale);

// Whether a clock has come to a moment, with the slack that absorbs the drift of summed frame times.
constexpr bool HasReached(double clock, double moment) { return clock >= moment - 1e-6; }

}  // namespace Time

/*
 * Converts seconds to the nearest tick, halves away from zero.
 */
#include "platform/datetime/TimeSpan.h"

#include <cmath>

TimeSpan TimeSpan::FromSeconds(double seconds) { return {std::llround(seconds * TicksPerSecond)}; }

#pragma once

#include "platform/datetime/DateTime.h"

// The device's calendar clock.
namespace DeviceClock {

DateTime Now();
// Replaces the system's clock for this run. From `now` on it advances with the engine's real time.
void Set(DateTime now);

}  // namespace DeviceClock

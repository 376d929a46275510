/*
 * Tells the current date and time from the system clock, or from a moment that Set has put in its
 * place.
 */
#include "platform/datetime/DeviceClock.h"

#include <chrono>

#include "platform/engine.h"

namespace {

struct SetClock {
    std::optional<DateTime> atStartup;
};

}  // namespace

DateTime DeviceClock::Now() {
    if (const auto& atStartup = RunState<SetClock>().atStartup)
        return atStartup->AddSeconds(Time::RealtimeSinceStartup());
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixTime({std::chrono::duration_cast<Ticks>(sinceEpoch).count()});
}

// Stores the moment at which real time was 0: setting 12:00:00 at 30 s keeps 11:59:30, so 10 s
// later Now gives 12:00:10.
void DeviceClock::Set(DateTime now) { RunState<SetClock>().atStartup = now.AddSeconds(-Time::RealtimeSinceStartup()); }

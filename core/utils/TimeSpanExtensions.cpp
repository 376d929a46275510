/*
 * Writes durations as short countdown texts and narrows them to whole seconds.
 */
#include "core/utils/TimeSpanExtensions.h"

#include "core/utils/PrimitiveExtensions.h"
#include "platform/text.h"

namespace TimeSpanExtensions {

// The tests run from the smallest unit up, so each branch may rely on the earlier ones having
// failed: 3599 seconds gives "59:59" and 3600 gives "01:00:00".
std::string ToString_DH_HMS(TimeSpan duration) {
    if (duration.TotalMinutes() < 1) return Format("{0:00}s", duration.Seconds());
    if (duration.TotalHours() < 1) return Format("{0:D2}:{1:D2}", duration.Minutes(), duration.Seconds());
    if (duration.TotalDays() < 1)
        return Format("{0:D2}:{1:D2}:{2:D2}", duration.Hours(), duration.Minutes(), duration.Seconds());
    // From a day on, minutes and seconds are left out: 90061 seconds gives "1d 1h".
    return Format("{0}d {1}h", duration.Days(), duration.Hours());
}

std::string ToString_DH_HMS(int seconds) { return ToString_DH_HMS(TimeSpan::FromSeconds(seconds)); }

bool TryConvertToSeconds(TimeSpan duration, int& seconds) {
    // Checked before the cast, which is undefined for a double beyond an int.
    const bool fits = PrimitiveExtensions::FitsInt32(duration.TotalSeconds());
    seconds = fits ? static_cast<int>(duration.TotalSeconds()) : 0;
    return fits;
}

}  // namespace TimeSpanExtensions

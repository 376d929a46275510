/*
 * Holds a moment as text for storage and parses it on the first read; after that the cached value
 * answers.
 */
#include "core/clock/SerializableTime.h"

#include "core/clock/DateTimeExtensions.h"
#include "core/clock/Times.h"
#include "platform/log.h"
#include "platform/text.h"

DateTime SerializableTime::Time() const {
    if (!cachedTime) {
        Log::Info("No cached");
        // A failed parse is cached too, as the minimum date, so its error is logged once and not
        // on every read.
        cachedTime = ParseTimeString();
    }
    return *cachedTime;
}

void SerializableTime::SetTime(DateTime time) {
    // Takes the argument itself, so a read after this neither parses the text nor applies the
    // plausibility check.
    cachedTime = time;
    timeString = time.ToIso8601();
}

DateTime SerializableTime::ParseTimeString() const {
    if (timeString.empty()) {
        Log::Info("string is null");
        return DateTime::MinValue();
    }
    Log::Info("set cache");
    const std::optional<DateTime> time = DateTime::ParseIso8601(timeString);
    if (!time) {
        Log::Error("The stored time '" + timeString + "' is not ISO 8601");
    } else if (DateTimeExtensions::IsRefused(*time, Times::ClockInUse())) {
        Log::Error(Format("The stored time '{0}' is not one {1}", timeString, DateTimeExtensions::PlausibleRange()));
        return DateTime::MinValue();
    }
    return time.value_or(DateTime::MinValue());
}

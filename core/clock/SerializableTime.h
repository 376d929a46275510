#pragma once

#include <optional>
#include <string>

#include "platform/datetime.h"

// A date and time inside a stored record. It is kept as ISO 8601 text, so it names the same moment in any time zone.
class SerializableTime {
public:
    SerializableTime() = default;
    explicit SerializableTime(DateTime time) { SetTime(time); }

    // The minimum date when the stored text is empty or unreadable.
    DateTime Time() const;
    void SetTime(DateTime time);

    void Members(auto& visit) {
        const std::string before = timeString;
        visit("timeString", timeString);
        if (timeString != before) cachedTime.reset();
    }

private:
    DateTime ParseTimeString() const;

    std::string timeString;
    mutable std::optional<DateTime> cachedTime;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime/TimeSpan.h"

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and a time of day on the wall clock of the device's time zone, in the years 1 to 9999.
// Arithmetic is on the wall clock (a day is always 24 hours) and stops at the ends of that range.
class DateTime {
public:
    // The minimum date: midnight of 1 January of year 1.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return {}; }
    // The local time of the moment that lies this long after the start of 1970 in UTC.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    // Each reads exactly one form and gives nothing for any other text or for a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);         // as `ToString` writes it
    static std::optional<DateTime> ParseIso8601(std::string_view text);  // decimals and offset are optional
    static std::optional<DateTime> ParseRfc1123(std::string_view text);  // "Sun, 06 Nov 1994 08:49:37 GMT"

    // "MM/dd/yyyy HH:mm:ss" on every device, so that stored text stays readable.
    std::string ToString() const;
    // "2025-03-03T09:07:00.0000000+01:00"
    std::string ToIso8601() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    ::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {sinceMin.Ticks % TimeSpan::TicksPerDay}; }
    // Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.Ticks}; }
    TimeSpan operator-(DateTime other) const { return sinceMin - other.sinceMin; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceMin;
};

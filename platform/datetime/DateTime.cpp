/*
 * Turns the ticks since the start of year 1 that a DateTime holds into calendar fields and text,
 * and builds them from a date or a Unix time. The calendar comes from std::chrono, the offset of
 * the device's time zone from the C library.
 */
#include "platform/datetime/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days EndDay = chrono::year{10000} / 1 / 1;
// The last tick before year 10000 begins.
constexpr int64_t MaxTicks = (EndDay - FirstDay).count() * TimeSpan::TicksPerDay - 1;

// Dropping the part of a day rounds down, as operator+ keeps the ticks from going below 0.
chrono::sys_days DayOf(DateTime time) { return FirstDay + chrono::days{(time - DateTime::MinValue()).Days()}; }

// How far this wall-clock time is ahead of UTC.
int UtcOffsetMinutes(DateTime time) {
    // The C library counts months from 0 and years from 1900. The -1 lets mktime find out whether
    // summer time applies, and mktime then fills in the offset.
    std::tm fields{.tm_sec = time.Second(),
                   .tm_min = time.Minute(),
                   .tm_hour = time.Hour(),
                   .tm_mday = time.Day(),
                   .tm_mon = time.Month() - 1,
                   .tm_year = time.Year() - 1900,
                   .tm_isdst = -1};
    std::mktime(&fields);
    return static_cast<int>(fields.tm_gmtoff / 60);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    *this =
        AddDays(static_cast<double>((date - FirstDay).count())).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    const std::time_t seconds = sinceEpoch.Ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole minutes, as offsets are written: the local mean times of old dates would not read back otherwise.
    const int64_t offsetMinutes = local.tm_gmtoff / 60;
    // At an offset of 90 minutes, a span of 0 gives 01:30 on 1 January 1970.
    return DateTime(1970, 1, 1) + (sinceEpoch + TimeSpan{offsetMinutes * TimeSpan::TicksPerMinute});
}

std::string DateTime::ToString() const {
    char text[80];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                  Second());
    return text;
}

std::string DateTime::ToIso8601() const {
    const int offset = UtcOffsetMinutes(*this);
    const int decimals = static_cast<int>(sinceMin.Ticks % TimeSpan::TicksPerSecond);
    char text[120];
    // The sign is written apart from the digits: for -30 minutes the hours are 0, and "-00:30"
    // would lose its minus otherwise.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%c%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second(), decimals, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    return text;
}

int DateTime::Year() const { return int{chrono::year_month_day(DayOf(*this)).year()}; }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }

// The cast relies on both sides counting from Sunday as 0.
DayOfWeek DateTime::DayOfWeek() const { return static_cast<::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding()); }

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Limits the span and not the sum, so the addition cannot overflow even for a huge span.
    sum.sinceMin.Ticks = sinceMin.Ticks + std::clamp(span.Ticks, -sinceMin.Ticks, MaxTicks - sinceMin.Ticks);
    return sum;
}

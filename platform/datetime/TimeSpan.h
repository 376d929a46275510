/*
 * Keeps a length of time as one signed 64-bit tick count, from which the parts and totals are
 * computed. The larger From functions chain down to FromSeconds, so rounding to whole ticks
 * happens once, at the end.
 */
#pragma once

#include <compare>
#include <cstdint>

// A signed length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The parts as a clock shows them, each with the span's sign.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    // Division and remainder both truncate towards zero: -90 minutes gives Hours -1 and Minutes
    // -30.
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    // The whole length in one unit: 90 minutes is 1.5 here, while Hours gives 1.
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    // Compares the tick counts; defaulting it supplies == as well.
    auto operator<=>(const TimeSpan&) const = default;
};

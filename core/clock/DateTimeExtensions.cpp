#include "core/clock/DateTimeExtensions.h"

DateTime DateTimeExtensions::ToDateTime(std::string_view text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

DateTime DateTimeExtensions::Next(DateTime from, DayOfWeek weekday) {
    constexpr int DaysPerWeek = 7;
    const int days = (static_cast<int>(weekday) - static_cast<int>(from.DayOfWeek()) + DaysPerWeek) % DaysPerWeek;
    return from.AddDays(days == 0 ? DaysPerWeek : days);
}

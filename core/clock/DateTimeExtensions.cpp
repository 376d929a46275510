#include "core/clock/DateTimeExtensions.h"

#include <string>

#include "platform/text.h"

namespace {

constexpr int EarliestYear = 2000;
constexpr int YearsAfterBuild = 20;

}  // namespace

DateTime DateTimeExtensions::EarliestPlausible() { return DateTime(EarliestYear, 1, 1); }

// Twenty years after the day this file was compiled, read from the compiler's "Mmm dd yyyy". From the first of the
// month on, so that no 29 February has to exist in the later year.
DateTime DateTimeExtensions::LatestPlausible() {
    constexpr std::string_view Months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    constexpr std::string_view Built = __DATE__;
    const int month = static_cast<int>(Months.find(Built.substr(0, 3)) / 3) + 1;
    const int day = std::stoi(std::string(Built.substr(4, 2)));
    const int year = std::stoi(std::string(Built.substr(7, 4)));
    return DateTime(year + YearsAfterBuild, month, 1).AddDays(day - 1);
}

bool DateTimeExtensions::IsPlausible(DateTime date) { return date >= EarliestPlausible() && date <= LatestPlausible(); }

std::string DateTimeExtensions::PlausibleRange() {
    return Format("from {0} to {1}", EarliestPlausible().Year(), LatestPlausible().Year());
}

bool DateTimeExtensions::IsRefused(DateTime date, DateTime clock) { return IsPlausible(clock) && !IsPlausible(date); }

DateTime DateTimeExtensions::ToDateTime(std::string_view text, DateTime clock) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date && !IsRefused(*date, clock) ? *date : DateTime::MinValue();
}

DateTime DateTimeExtensions::Next(DateTime from, DayOfWeek weekday) {
    constexpr int DaysPerWeek = 7;
    const int days = (static_cast<int>(weekday) - static_cast<int>(from.DayOfWeek()) + DaysPerWeek) % DaysPerWeek;
    return from.AddDays(days == 0 ? DaysPerWeek : days);
}

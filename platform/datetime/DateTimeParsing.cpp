/*
 * Turns three fixed date layouts into a DateTime: month/day/year, ISO 8601 and RFC 1123. Each
 * parser reads its fields in order through one Scanner, which carries on after a mismatch and
 * merely remembers it, so the values mean nothing until Succeeded has been checked at the end. A
 * text that names UTC or an offset goes through ToLocal; one without keeps its clock reading as
 * written.
 */
#include <algorithm>
#include <array>
#include <span>

#include "platform/datetime/DateTime.h"

namespace {

// The index is compared with DayOfWeek in ParseRfc1123, so the order must follow that numbering.
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Takes a date's fields off the front of a text. The first mismatch spoils the whole scan.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool Succeeded() const { return matches && rest.empty(); }

    // A miss leaves both the text and `matches` untouched, which lets callers try optional parts.
    bool Accept(std::string_view literal) {
        if (!rest.starts_with(literal)) return false;
        rest.remove_prefix(literal.size());
        return true;
    }

    void Expect(std::string_view literal) { matches &= Accept(literal); }

    // Takes exactly `digits` digits, so "07/" passes where "7/" fails. The empty default of
    // `followedBy` matches any text.
    int Number(int digits, int max, std::string_view followedBy = "") {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            matches &= AtDigit();
            // Once a digit is missing nothing more is taken, which also keeps TakeDigit off an
            // empty text.
            if (matches) value = value * 10 + TakeDigit();
        }
        matches &= value <= max;
        Expect(followedBy);
        return value;
    }

    int IndexOfName(std::span<const std::string_view> names, std::string_view followedBy) {
        // The predicate consumes the name it accepts. "Tue, " gives 2; with no hit the result is
        // the list's size and the scan has failed.
        const auto name = std::ranges::find_if(names, [this](std::string_view each) { return Accept(each); });
        matches &= name != names.end();
        Expect(followedBy);
        return static_cast<int>(name - names.begin());
    }

    // Reads "HH:mm:ss" as a time on the given day, which must exist.
    DateTime TimeOn(int year, int month, int day) {
        // Separate statements fix the reading order, which function arguments would not.
        const int hour = Number(2, 23, ":");
        const int minute = Number(2, 59, ":");
        const DateTime time(year, month, day, hour, minute, Number(2, 59));
        // Number lets day 31 through for every month, so the built date must read back as the same
        // day.
        matches &= time.Year() == year && time.Month() == month && time.Day() == day;
        return time;
    }

    TimeSpan Decimals() {
        TimeSpan fraction;
        matches &= AtDigit();
        // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. From the eighth digit on the unit is 0:
        // digits are consumed but add nothing.
        for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) fraction.Ticks += unit * TakeDigit();
        return fraction;
    }

    // Empty means that no offset was written, which is no mismatch. "-05:30" gives -330 minutes.
    std::optional<TimeSpan> UtcOffset() {
        if (Accept("Z")) return TimeSpan{};
        const bool behind = Accept("-");
        if (!behind && !Accept("+")) return std::nullopt;
        const int hours = Number(2, 23, ":");
        const int minutes = hours * 60 + Number(2, 59);
        return TimeSpan::FromMinutes(behind ? -minutes : minutes);
    }

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool matches = true;
};

// Subtracting the offset yields UTC: 12:00 at +02:00 is 10:00 since the epoch's midnight.
DateTime ToLocal(DateTime time, TimeSpan utcOffset) {
    return DateTime::FromUnixTime(time - DateTime(1970, 1, 1) - utcOffset);
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan(text);
    const int month = scan.Number(2, 12, "/");
    const int day = scan.Number(2, 31, "/");
    const int year = scan.Number(4, 9999, " ");
    const DateTime time = scan.TimeOn(year, month, day);
    if (!scan.Succeeded()) return std::nullopt;
    return time;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Scanner scan(text);
    const int year = scan.Number(4, 9999, "-");
    const int month = scan.Number(2, 12, "-");
    const int day = scan.Number(2, 31, "T");
    DateTime time = scan.TimeOn(year, month, day);
    if (scan.Accept(".")) time = time + scan.Decimals();
    const std::optional<TimeSpan> offset = scan.UtcOffset();
    if (!scan.Succeeded()) return std::nullopt;
    return offset ? ToLocal(time, *offset) : time;
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
    Scanner scan(text);
    const int weekday = scan.IndexOfName(DayNames, ", ");
    const int day = scan.Number(2, 31, " ");
    const int month = scan.IndexOfName(MonthNames, " ") + 1;
    const int year = scan.Number(4, 9999, " ");
    const DateTime utc = scan.TimeOn(year, month, day);
    scan.Expect(" GMT");
    // A valid date under the wrong weekday name is refused too.
    if (!scan.Succeeded() || weekday != static_cast<int>(utc.DayOfWeek())) return std::nullopt;
    return ToLocal(utc, {});
}

/*
 * Converts between numbers and text, and narrows doubles to ints. Failure is reported through the
 * return value, not by an exception.
 */
#include "core/utils/PrimitiveExtensions.h"

#include <charconv>
#include <cmath>

#include "platform/log.h"

namespace PrimitiveExtensions {

std::string ToOrdinal(int number) {
    const std::string digits = std::to_string(number);
    if (number <= 0) return digits;
    // The teens go first, since their last digit would mislead: 111 is "111th", while 121 falls
    // through to "121st".
    if (InRange3(number % 100, 11, 13)) return digits + "th";
    switch (number % 10) {
        case 1: return digits + "st";
        case 2: return digits + "nd";
        case 3: return digits + "rd";
        default: return digits + "th";
    }
}

bool TryConvertToInt32(double number, int& result) {
    const bool fits = FitsInt32(number);
    if (!fits) Log::Error("Convert double to int32 failed");
    // The range is tested before lrint, whose result is unspecified for a number that does not
    // fit. 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
    result = fits ? static_cast<int>(std::lrint(number)) : 0;
    return fits;
}

std::optional<int> TryParseInt(const std::string& text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && isBlank(*first)) ++first;
    while (last > first && isBlank(last[-1])) --last;
    // from_chars reads a minus sign but not a plus, so the plus is skipped by hand.
    if (first < last && *first == '+') ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Requiring the parse to reach the end refuses "12a"; a number too large for an int comes back
    // as an error.
    if (error != std::errc{} || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace PrimitiveExtensions

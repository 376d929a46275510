#pragma once

#include <optional>
#include <string>

namespace PrimitiveExtensions {

// "1st", "12th", "23rd"; the plain number for 0 or less.
std::string ToOrdinal(int number);

template <class T>
constexpr bool InRange0(T value, T min, T max) {
    return min < value && value < max;
}
template <class T>
constexpr bool InRange1(T value, T min, T max) {
    return min <= value && value < max;
}
template <class T>
constexpr bool InRange2(T value, T min, T max) {
    return min < value && value <= max;
}
template <class T>
constexpr bool InRange3(T value, T min, T max) {
    return min <= value && value <= max;
}

// Whether the number lies within what an int holds; false for one that is not a number.
constexpr bool FitsInt32(double number) { return InRange3(number, -2147483648.0, 2147483647.0); }
// Rounds halves to the even neighbour. Out of range: an error line, a result of 0 and false.
bool TryConvertToInt32(double number, int& result);
// A whole decimal number that an int holds, with an optional sign and surrounding blanks; nothing for other text.
std::optional<int> TryParseInt(const std::string& text);

}  // namespace PrimitiveExtensions

#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr size_t MaxDigits = 32;

struct NumberStyle {
    size_t wholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

template <class Number, class... Options>
std::string ToChars(Number value, Options... options) {
    char buffer[400];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, options...).ptr};
}

std::optional<size_t> ParseCount(std::string_view text) {
    size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size() || count > MaxDigits) return std::nullopt;
    return count;
}

NumberStyle PatternStyle(std::string_view pattern) {
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const auto whole = pattern.substr(0, point);
    const auto fraction = pattern.substr(std::min(point + 1, pattern.size()), MaxDigits);
    const auto zeros = [](std::string_view text) { return static_cast<size_t>(std::ranges::count(text, '0')); };
    return {zeros(whole), zeros(fraction), fraction.size(), whole.find(',') != whole.npos};
}

std::optional<NumberStyle> ParseStyle(std::string_view specifier) {
    if (specifier.empty()) return std::nullopt;
    if (specifier.find_first_not_of("0#,.") == specifier.npos) return PatternStyle(specifier);

    const auto count = specifier.size() == 1 ? std::optional<size_t>(0) : ParseCount(specifier.substr(1));
    if (!count) return std::nullopt;
    const size_t decimals = specifier.size() == 1 ? 2 : *count;
    switch (std::toupper(static_cast<unsigned char>(specifier.front()))) {
        case 'D': return NumberStyle{.wholeDigits = *count};
        case 'F': return NumberStyle{1, decimals, decimals, false};
        case 'N': return NumberStyle{1, decimals, decimals, true};
        default: return std::nullopt;
    }
}

std::string FormatNumber(double number, NumberStyle style) {
    std::string text = ToChars(std::abs(number), std::chars_format::fixed, static_cast<int>(style.maxDecimals));
    size_t point = std::min(text.find('.'), text.size());
    while (text.size() > point + 1 + style.minDecimals && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    for (; point < style.wholeDigits; ++point) text.insert(text.begin(), '0');
    for (; style.grouped && point > 3; point -= 3) text.insert(point - 3, 1, ',');
    if (number < 0.0) text.insert(text.begin(), '-');
    return text;
}

// The text of a placeholder given without its braces; nothing when it names no argument.
std::optional<std::string> Substitute(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const auto index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return arguments.begin()[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

FormatArgument::FormatArgument(float value) : text(ToChars(value)), number(value), isNumber(std::isfinite(value)) {}

FormatArgument::FormatArgument(double value) : text(ToChars(value)), number(value), isNumber(std::isfinite(value)) {}

std::string FormatArgument::ToString(std::string_view specifier) const {
    const auto style = isNumber ? ParseStyle(specifier) : std::nullopt;
    return style ? FormatNumber(number, *style) : text;
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        const size_t close = format.front() == '{' ? format.find('}') : format.npos;
        const auto value = close != format.npos ? Substitute(format.substr(1, close - 1), arguments) : std::nullopt;
        if (value) {
            result += *value;
            format.remove_prefix(close + 1);
        } else {
            result += format.front();
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// One value handed to Format.
class FormatArgument {
public:
    FormatArgument(const char* text) : text(text) {}
    FormatArgument(std::string_view text) : text(text) {}
    FormatArgument(std::string text) : text(std::move(text)) {}
    FormatArgument(bool value) : text(value ? "True" : "False") {}
    FormatArgument(float value);
    FormatArgument(double value);
    template <class Integer>
    requires std::is_integral_v<Integer> FormatArgument(Integer value)
        : text(std::to_string(value)), number(static_cast<double>(value)), isNumber(true) {}

    // The value's text under a specifier; plain for a text or an unknown specifier.
    std::string ToString(std::string_view specifier) const;

private:
    std::string text;
    double number = 0.0;
    bool isNumber = false;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Replaces "{0}", "{1}"... by the arguments; "{{" and "}}" are braces, and a placeholder without an argument stays.
// A number takes a specifier after a colon: "D2" (least digits), "F1" (decimals), "N0" (decimals, with thousands
// separators) or a pattern such as "00", "0.0" or "#,##0".
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

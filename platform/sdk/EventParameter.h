#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A value of an event: text, a 64-bit integer or a double.
using EventValue = std::variant<std::string, std::int64_t, double>;

// One named, typed value of an event.
struct EventParameter {
    EventParameter(std::string name, std::string text) : Name(std::move(name)), Value(std::move(text)) {}
    EventParameter(std::string name, const char* text) : Name(std::move(name)), Value(std::string(text)) {}
    EventParameter(std::string name, std::int64_t number) : Name(std::move(name)), Value(number) {}
    EventParameter(std::string name, int number) : Name(std::move(name)), Value(std::int64_t{number}) {}
    EventParameter(std::string name, double number) : Name(std::move(name)), Value(number) {}

    std::string Name;
    EventValue Value;
};

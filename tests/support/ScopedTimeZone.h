#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Puts the process into a time zone, such as "Europe/Berlin", while it exists.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* current = std::getenv("TZ")) previous = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() {
        previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

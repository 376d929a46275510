#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

// Collects the log while it exists. With TALVOREN_TEST_LOG set in the environment the lines are printed as well.
class CapturedLog {
public:
    CapturedLog();

    std::vector<std::string> Infos() const { return At(LogLevel::Info); }
    std::vector<std::string> Warnings() const { return At(LogLevel::Warning); }
    std::vector<std::string> Errors() const { return At(LogLevel::Error); }
    // How many lines, of any level, contain the text.
    int Count(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> At(LogLevel level) const;

    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Redirect redirect;
};

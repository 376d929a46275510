/*
 * Takes over the log for as long as it lives and answers questions about the lines it has kept.
 */
#include "tests/support/CapturedLog.h"

#include <algorithm>
#include <cstdlib>

CapturedLog::CapturedLog()
    : redirect([this](LogLevel level, std::string_view message) {
          // The message is only a view, so it is copied here to outlive the call.
          lines.emplace_back(level, message);
          if (std::getenv("TALVOREN_TEST_LOG")) Log::WriteToConsole(level, message);
      }) {}

int CapturedLog::Count(std::string_view text) const {
    // A line counts once, however often it contains the text.
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> CapturedLog::At(LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& [lineLevel, message] : lines) {
        if (lineLevel == level) messages.push_back(message);
    }
    return messages;
}

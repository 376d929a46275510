#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

// The lines logged before the log file can open, such as those of clearing the folder that it lies in: shown on the
// terminal as they come, and kept for the file.
class KeptLines {
public:
    using Line = std::pair<LogLevel, std::string>;

    KeptLines();
    // Ends the keeping, before a log file takes the lines that come after.
    std::vector<Line> Stop();

private:
    std::vector<Line> lines;
    std::optional<Log::Redirect> redirect;
};

#pragma once

#include <string>

#include "platform/files/RotatingFile.h"
#include "platform/log/KeptLines.h"
#include "platform/log/Log.h"
#include "platform/log/TerminalEcho.h"

// While it exists, log lines go to a file and, each kind a few times at most, to stderr. A full file moves to
// "<path>.1", replacing the one before.
class LogFile {
public:
    static constexpr const char* DefaultName = "talvoren.log";

    explicit LogFile(const std::string& path, long maxBytes = 1 << 20);

    // Lines that the terminal has shown already, written to the file alone.
    void WriteShown(const std::vector<KeptLines::Line>& lines);

private:
    void Write(LogLevel level, std::string_view message);

    RotatingFile file;
    TerminalEcho echo;
    Log::Redirect redirect;
};

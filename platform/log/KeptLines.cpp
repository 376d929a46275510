/*
 * Shows and stores each log line until `Stop` gives the log back its previous receiver.
 */
#include "platform/log/KeptLines.h"

KeptLines::KeptLines() {
    redirect.emplace([this](LogLevel level, std::string_view message) {
        Log::WriteToConsole(level, message);
        lines.emplace_back(level, message);
    });
}

std::vector<KeptLines::Line> KeptLines::Stop() {
    redirect.reset();
    return std::move(lines);
}

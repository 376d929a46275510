/*
 * Sends every redirected log line first to the terminal echo and then to the rotating file. An
 * empty file name makes the echo show everything when the file could not be opened.
 */
#include "platform/log/LogFile.h"

#include <filesystem>

#include "platform/files.h"

LogFile::LogFile(const std::string& path, long maxBytes)
    : file(Files::FolderOf(path), std::filesystem::path(path).filename(),
           std::filesystem::path(path).filename().string() + ".1", maxBytes),
      echo(file.IsOpen() ? std::filesystem::path(path).filename().string() : ""),
      redirect([this](LogLevel level, std::string_view message) { Write(level, message); }) {
    // The redirect is already in place, so this warning passes through Write.
    if (!file.IsOpen()) Log::Warning("Cannot open the log file " + path);
}

void LogFile::Write(LogLevel level, std::string_view message) {
    echo.Write(level, message);
    file.Append(Log::FormatLine(level, message));
    file.Flush();
}

void LogFile::WriteShown(const std::vector<KeptLines::Line>& lines) {
    for (const auto& [level, message] : lines) file.Append(Log::FormatLine(level, message));
    file.Flush();
}

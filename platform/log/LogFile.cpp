#include "platform/log/LogFile.h"

#include <filesystem>

LogFile::LogFile(std::string path, long maxBytes)
    : path(std::move(path)),
      maxBytes(maxBytes),
      file(std::fopen(this->path.c_str(), "a")),
      echo(file ? std::filesystem::path(this->path).filename().string() : ""),
      redirect([this](LogLevel level, std::string_view message) { Write(level, message); }) {
    if (!file) Log::Warning("Cannot open the log file " + this->path);
}

LogFile::~LogFile() {
    if (file) std::fclose(file);
}

void LogFile::Write(LogLevel level, std::string_view message) {
    echo.Write(level, message);
    if (file && std::ftell(file) >= maxBytes) {
        std::fclose(file);
        std::rename(path.c_str(), (path + ".1").c_str());
        file = std::fopen(path.c_str(), "w");
    }
    if (!file) return;
    std::fputs(Log::FormatLine(level, message).c_str(), file);
    std::fflush(file);
}

#include "platform/log/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/text.h"
#include "platform/ui/text/RichText.h"

namespace Log {
namespace {

// Belongs to the process, not to a run: lines are also written before an engine exists and after it has gone.
Redirect::Receiver& CurrentReceiver() {
    static Redirect::Receiver receiver = WriteToConsole;
    return receiver;
}

constexpr std::string_view LevelNames[] = {"info", "warning", "error"};

LogLevel& ConsoleLevel() {
    static LogLevel lowest = LogLevel::Warning;
    return lowest;
}

int Channel(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); }

}  // namespace

void Info(std::string_view message) { CurrentReceiver()(LogLevel::Info, message); }

void Warning(std::string_view message) { CurrentReceiver()(LogLevel::Warning, message); }

void Error(std::string_view message) { CurrentReceiver()(LogLevel::Error, message); }

void Exception(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Error(exception.what());
    } catch (...) {
        Error("Unknown failure");
    }
}

Redirect::Redirect(Receiver receiver) : previous(std::exchange(CurrentReceiver(), std::move(receiver))) {}

Redirect::~Redirect() { CurrentReceiver() = std::move(previous); }

std::string FormatLine(LogLevel level, std::string_view message) {
    return Format("[{0}] {1}\n", LevelNames[static_cast<int>(level)], message);
}

void SetConsoleLevel(LogLevel lowest) { ConsoleLevel() = lowest; }

void WriteToConsole(LogLevel level, std::string_view message) {
    if (level < ConsoleLevel()) return;
    static const bool isTerminal = isatty(fileno(stderr)) == 1;
    const std::string line = FormatLine(level, isTerminal ? ForTerminal(message) : std::string(message));
    std::fputs(line.c_str(), stderr);
}

std::optional<LogLevel> LevelNamed(std::string_view name) {
    const auto found = std::ranges::find(LevelNames, name);
    if (found == std::end(LevelNames)) return std::nullopt;
    return static_cast<LogLevel>(found - std::begin(LevelNames));
}

std::string ForTerminal(std::string_view message) {
    constexpr std::string_view Reset = "\x1b[0m";
    std::string text;
    for (const TextSpan& span : RichText::Parse(message, 0, false)) {
        const bool isStyled = span.Bold || span.OwnColor;
        if (span.Bold) text += "\x1b[1m";
        if (const auto& color = span.OwnColor) {
            text += Format("\x1b[38;2;{0};{1};{2}m", Channel(color->r), Channel(color->g), Channel(color->b));
        }
        text += span.Text;
        if (isStyled) text += Reset;
    }
    return text;
}

}  // namespace Log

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

// A NUL would cut the line short and a newline or an escape would forge another: control bytes are written as text.
std::string Escaped(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            text += c;
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            constexpr char Digits[] = "0123456789ABCDEF";
            text += "\\x";
            text += Digits[byte >> 4];
            text += Digits[byte & 0xf];
        }
    }
    return text;
}

std::string Line(LogLevel level, std::string_view escapedMessage) {
    return Format("[{0}] {1}\n", LevelNames[static_cast<int>(level)], escapedMessage);
}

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

std::string FormatLine(LogLevel level, std::string_view message) { return Line(level, Escaped(message)); }

void SetConsoleLevel(LogLevel lowest) { ConsoleLevel() = lowest; }

void WriteToConsole(LogLevel level, std::string_view message) {
    if (level < ConsoleLevel()) return;
    static const bool isTerminal = isatty(fileno(stderr)) == 1;
    // The terminal's colours are control bytes of our own, added once the message's are escaped.
    const std::string line = isTerminal ? Line(level, ForTerminal(Escaped(message))) : FormatLine(level, message);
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

#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// Writes a failure's message at error level.
void Exception(std::exception_ptr failure);

// Runs the action; whatever escapes it is logged and goes no further.
template <class Callable>
void Guarded(Callable&& action) {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception());
    }
}

// While one exists, lines go to its receiver instead of stderr. The newest wins.
class Redirect {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit Redirect(Receiver receiver);
    Redirect(const Redirect&) = delete;
    ~Redirect();

private:
    Receiver previous;
};

// The line as the log file shows it, with its level and a line break, and the control bytes of the message written
// as \n, \t, \r or \xHH.
std::string FormatLine(LogLevel level, std::string_view message);
// Lines below `lowest` (warning unless set) stay out of stderr. On a terminal, rich-text colours become its colours.
void SetConsoleLevel(LogLevel lowest);
LogLevel ConsoleLevel();
void WriteToConsole(LogLevel level, std::string_view message);
// "info", "warning" or "error"; nothing for any other name.
std::optional<LogLevel> LevelNamed(std::string_view name);
// The message with its rich-text colours and bold as terminal escapes, and its other tags taken out.
std::string ForTerminal(std::string_view message);

}  // namespace Log

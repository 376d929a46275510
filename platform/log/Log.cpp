#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

#include "platform/text.h"

namespace Log {
namespace {

// Belongs to the process, not to a run: lines are also written before an engine exists and after it has gone.
Redirect::Receiver& CurrentReceiver() {
    static Redirect::Receiver receiver = WriteToConsole;
    return receiver;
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

std::string FormatLine(LogLevel level, std::string_view message) {
    constexpr const char* LevelNames[] = {"info", "warning", "error"};
    return Format("[{0}] {1}\n", LevelNames[static_cast<int>(level)], message);
}

void WriteToConsole(LogLevel level, std::string_view message) {
    std::fputs(FormatLine(level, message).c_str(), stderr);
}

}  // namespace Log

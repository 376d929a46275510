#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

// Shows a log file's lines on the terminal, each kind a few times at most. A message that keeps coming, whatever the
// names and numbers in it, is then only counted, and at the end one line says how many more the file alone holds.
class TerminalEcho {
public:
    static constexpr int ShownOfAKind = 3;

    // Without a file's name every line is shown, since nothing else keeps them.
    explicit TerminalEcho(std::string fileName);
    TerminalEcho(const TerminalEcho&) = delete;
    ~TerminalEcho();

    void Write(LogLevel level, std::string_view message);

private:
    struct Kind {
        LogLevel level;
        std::string last;  // the last message shown
        int shown = 0;
        int more = 0;
    };

    std::string fileName;
    std::map<std::string, size_t> kindByShape;
    std::vector<Kind> kinds;  // in the order they first came
};

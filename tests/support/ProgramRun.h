#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program run in a child process, with its output in a file. The child waits for `Go` before it starts, so that a
// test can prepare what depends on its process id; one that outlasts its bound is ended with SIGKILL.
class ProgramRun {
public:
    struct Options {
        std::string program;
        std::vector<std::string> arguments;
        std::string output;         // stdout and stderr go here
        std::optional<uid_t> user;  // the child runs as this user, and as its group, when given
    };
    // What the child left to be looked at.
    struct Outcome {
        bool isKilled = false;  // it outlasted its bound
        int exitCode = -1;      // 125: the child could not become the user
        std::string output;
    };
    static constexpr int CannotBecomeUser = 125;

    explicit ProgramRun(Options options);
    ProgramRun(const ProgramRun&) = delete;
    ~ProgramRun();

    pid_t Pid() const { return child; }
    void Go();
    // Ends it by SIGKILL at once.
    void Kill();
    // Whether it has ended, without waiting.
    bool HasEnded();
    Outcome Wait(std::chrono::seconds bound);

private:
    Options options;
    pid_t child = -1;
    int goPipe = -1;
    std::optional<int> status;
};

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
    // A folder or file that the child sees in place of another, in a mount namespace of its own.
    struct Bind {
        std::string copy;
        std::string place;
    };
    struct Options {
        std::string program;
        std::vector<std::string> arguments;
        std::string output;         // stdout and stderr go here
        std::optional<uid_t> user;  // the child runs as this user, and as its group, when given
        std::vector<Bind> binds;    // made before the child becomes the user
    };
    // What the child left to be looked at.
    struct Outcome {
        bool isKilled = false;  // it outlasted its bound
        int exitCode = -1;      // 125: the child could not become the user; 124: it could not see the binds
        std::string output;
    };
    static constexpr int CannotBecomeUser = 125;
    static constexpr int CannotBind = 124;

    // Drops root for the user and its group; safe in a forked child.
    static bool Become(uid_t user);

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

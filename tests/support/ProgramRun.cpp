/*
 * Forks a child that stops at a pipe until the parent lets it go, then sets up its binds, user and
 * output and becomes the program. That order is fixed: mounting needs root, which the change of
 * user gives up. The parent keeps the child's wait status once it has reaped it, and the other
 * methods go by whether that status is there.
 */
#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "platform/files.h"

namespace {

// Only calls that are safe in a forked child. The namespace's mounts are private, so that the binds stay within it.
bool See(const std::vector<ProgramRun::Bind>& binds) {
    if (binds.empty()) return true;
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    for (const ProgramRun::Bind& bind : binds) {
        if (mount(bind.copy.c_str(), bind.place.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    }
    return true;
}

}  // namespace

// The user id comes last, because without root the process may no longer change its groups.
bool ProgramRun::Become(uid_t user) { return setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0; }

ProgramRun::ProgramRun(Options options) : options(std::move(options)) {
    // Everything the child needs is made before the fork, which leaves it only calls that are safe there.
    std::vector<std::string> words{this->options.program};
    words.insert(words.end(), this->options.arguments.begin(), this->options.arguments.end());
    std::vector<char*> argv;
    // The pointers lead into `words`, which must not change from here on.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int output = open(this->options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int go[2];
    if (output < 0 || pipe2(go, O_CLOEXEC) != 0) throw std::runtime_error("cannot prepare a child for " + words[0]);
    const std::optional<uid_t> user = this->options.user;
    const std::vector<Bind>& binds = this->options.binds;

    child = fork();
    if (child == 0) {
        char unused;
        // While the child held a write end of its own, the read below would never see the pipe
        // close.
        close(go[1]);
        // Nothing is ever written: the parent's close makes read give 0, which ends the loop, and
        // an interrupted read gives -1 and is tried again.
        while (read(go[0], &unused, 1) < 0) {
        }
        if (!See(binds)) _exit(CannotBind);
        if (user && !Become(*user)) _exit(CannotBecomeUser);
        // Descriptors made by dup2 lack the close-on-exec flag, so these two stay open in the
        // program while `output` and the pipe close.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails; a shell gives the same code for a command it cannot find.
        _exit(127);
    }
    close(output);
    close(go[0]);
    goPipe = go[1];
    // A failed fork gives -1, and a kill of -1 would reach every process.
    if (child < 0) throw std::runtime_error("cannot start a child for " + words[0]);
}

ProgramRun::~ProgramRun() {
    if (!status) {
        Kill();
        waitpid(child, nullptr, 0);
    }
    if (goPipe >= 0) close(goPipe);
}

void ProgramRun::Go() {
    close(goPipe);
    goPipe = -1;
}

void ProgramRun::Kill() {
    // Once reaped, the child's id may pass to another process, so a known status holds the signal
    // back.
    if (!status) kill(child, SIGKILL);
}

bool ProgramRun::HasEnded() {
    int ended;
    if (!status && waitpid(child, &ended, WNOHANG) == child) status = ended;
    return status.has_value();
}

ProgramRun::Outcome ProgramRun::Wait(std::chrono::seconds bound) {
    Go();
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!HasEnded()) {
        if (std::chrono::steady_clock::now() > deadline) {
            outcome.isKilled = true;
            Kill();
            int ended;
            waitpid(child, &ended, 0);
            status = ended;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child that a signal ended keeps the exit code -1, while one that calls exit(3) gives 3.
    if (!outcome.isKilled && WIFEXITED(*status)) outcome.exitCode = WEXITSTATUS(*status);
    outcome.output = Files::Read(options.output).value_or("");
    return outcome;
}

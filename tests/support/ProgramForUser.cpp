/*
 * Lets a program run as another user who may lack access to its files. For each path that the run
 * needs, the constructor lists the access checks, has a child process try them as that user, and
 * copies what is out of reach. The copies are then given to the user and noted as binds, each
 * pairing a copy with the place it stands in for, and Options passes these on with the program.
 */
#include "tests/support/ProgramForUser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>

#include "platform/engine.h"

namespace fs = std::filesystem;

namespace {

struct Check {
    std::string path;
    int mode;  // for access()
};

// Entering every folder above the path, from the root down.
std::vector<Check> Above(const fs::path& path) {
    std::vector<Check> checks;
    fs::path folder;
    // For /a/b/c this gives /, /a and /a/b. The path itself is left to the caller.
    for (const fs::path& part : path.parent_path()) {
        folder /= part;
        checks.push_back({folder, X_OK});
    }
    return checks;
}

int ModeOf(const fs::path& path) {
    const fs::file_status status = fs::status(path);
    // A folder must be listed as well as entered. For a file, the owner's execute bit only tells
    // that it is meant to be run; whether the user may run it is for access() to say.
    if (fs::is_directory(status)) return R_OK | X_OK;
    return (status.permissions() & fs::perms::owner_exec) != fs::perms::none ? R_OK | X_OK : R_OK;
}

// Reading everything at the path and below it, and running what may be run.
std::vector<Check> AtAndBelow(const fs::path& path) {
    std::vector<Check> checks{{path, ModeOf(path)}};
    if (fs::is_directory(path)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
            checks.push_back({entry.path(), ModeOf(entry.path())});
    }
    return checks;
}

// The first check that the user fails, told by a child that becomes the user. None when it cannot become the user,
// which the run itself then tells.
std::optional<size_t> FirstFailed(uid_t user, const std::vector<Check>& checks) {
    int answer[2];
    if (pipe2(answer, O_CLOEXEC) != 0) throw std::runtime_error("cannot ask as the user");
    // access() judges by the real user of the process, so a child takes on the user and the parent
    // keeps its own.
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        if (!ProgramRun::Become(user)) _exit(ProgramRun::CannotBecomeUser);
        for (size_t i = 0; i < checks.size(); ++i) {
            // Only the index goes through the pipe, as the parent holds the same list. _exit skips
            // the exit handlers and buffered output inherited from the parent.
            if (access(checks[i].path.c_str(), checks[i].mode) != 0) _exit(write(answer[1], &i, sizeof i) < 0);
        }
        _exit(0);
    }
    // The parent's writing end must be closed first, or the read below would never see the end of
    // the pipe when the child writes nothing.
    close(answer[1]);
    size_t failed = 0;
    const bool isFailed = child > 0 && read(answer[0], &failed, sizeof failed) == sizeof failed;
    close(answer[0]);
    if (child < 0) throw std::runtime_error("cannot ask as the user");
    waitpid(child, nullptr, 0);
    return isFailed ? std::optional(failed) : std::nullopt;
}

// The suppressions files that the sanitizers read as the run ends.
std::vector<std::string> SuppressionFiles() {
    std::vector<std::string> files;
    for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* options = std::getenv(variable);
        std::cmatch found;
        // From "detect_leaks=0:suppressions=/x/lsan.supp" this takes "/x/lsan.supp". The separator
        // in front keeps "print_suppressions=0" from matching.
        if (options && std::regex_search(options, found, std::regex(R"((?:^|[:,\s])suppressions=([^:,\s]+))")))
            files.push_back(found[1]);
    }
    return files;
}

void ChownAll(const fs::path& path, uid_t user) {
    std::vector<fs::path> all{path};
    // A link is not followed here, and lchown changes the link itself, so the owner of its target
    // stays as it is.
    if (fs::is_directory(fs::symlink_status(path))) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) all.push_back(entry.path());
    }
    for (const fs::path& each : all) {
        if (lchown(each.c_str(), user, user) != 0) throw std::runtime_error("cannot give away " + each.string());
    }
}

}  // namespace

ProgramForUser::ProgramForUser(std::string program, uid_t user) : program(std::move(program)), user(user) {
    std::vector<std::string> needed = SuppressionFiles();
    needed.insert(needed.end(), {this->program, DefaultContentFolder()});
    std::map<fs::path, fs::path> copyOfPlace;
    for (const std::string& each : needed) {
        const fs::path path = fs::weakly_canonical(fs::absolute(each));
        std::vector<Check> checks = Above(path);
        // Tells the two kinds of failure apart. For /r/c/data the checks above are /, /r and /r/c,
        // so index 1 means that /r is closed and becomes the place to cover, while 3 or more means
        // the path itself.
        const size_t aboveCount = checks.size();
        std::ranges::move(AtAndBelow(path), std::back_inserter(checks));
        const std::optional<size_t> failed = FirstFailed(user, checks);
        if (!failed) continue;
        const fs::path place = *failed < aboveCount ? fs::path(checks[*failed].path) : path;
        // Paths behind the same closed folder share one copy, since a place is covered once.
        // Copies are named by number, from 0.
        const fs::path& copy =
            copyOfPlace.try_emplace(place, copies.Path() + "/" + std::to_string(copyOfPlace.size())).first->second;
        // With /r closed, /r/c/data goes to c/data within the copy, so it is found at its old path
        // once the copy is bound over /r.
        const fs::path target = place == path ? copy : copy / path.lexically_relative(place);
        fs::create_directories(target.parent_path());
        // The sanitizers may name one file twice.
        fs::copy(path, target, fs::copy_options::recursive | fs::copy_options::skip_existing);
    }
    // Ownership changes only after the loop above, as a later path may still add files to an
    // earlier copy.
    for (const auto& [place, copy] : copyOfPlace) {
        ChownAll(copy, user);
        binds.push_back({copy, place});
    }
}

bool ProgramForUser::Enters(const std::string& folder) const {
    std::vector<Check> checks = Above(fs::absolute(folder));
    // The folder has to be entered, not listed. The answer is also true when the child cannot
    // become the user, because FirstFailed then reports no failure.
    checks.push_back({folder, X_OK});
    return !FirstFailed(user, checks);
}

ProgramRun::Options ProgramForUser::Options(std::vector<std::string> arguments, std::string output) const {
    return {.program = program,
            .arguments = std::move(arguments),
            .output = std::move(output),
            .user = user,
            .binds = binds};
}

/*
 * Names drafts after the process that asks for the name, and clears away those whose process is
 * gone. The mark and number at the end of a name are the only record: the number is checked
 * against the running processes. When the program of a process cannot be told, its draft is kept.
 */
#include "platform/files/Drafts.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr std::string_view Mark = ".part";
// The folders below a cache are a few steps deep; a deeper one is nobody's to walk.
constexpr int MaxDepth = 8;

// The process that the thread belongs to; nothing when that cannot be told.
std::optional<pid_t> ProcessOf(pid_t thread) {
    std::ifstream status("/proc/" + std::to_string(thread) + "/status");
    for (std::string line; std::getline(status, line);) {
        // stoi skips the white space after the colon.
        if (line.starts_with("Tgid:")) return std::stoi(line.substr(5));
    }
    return std::nullopt;
}

bool IsRunOfThisProgram(pid_t pid) {
    if (pid == getpid()) return true;
    // Signal 0 sends nothing and only tests for existence. A refusal for lack of rights still
    // means that the process exists.
    if (kill(pid, 0) != 0 && errno == ESRCH) return false;
    // A thread's number answers too, but only a process's number leads its threads.
    if (const std::optional<pid_t> process = ProcessOf(pid); process && *process != pid) return false;
    // A number can pass to another program once its process ends, so the programs are compared
    // too.
    std::error_code ownError, otherError;
    const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", ownError);
    const std::filesystem::path other =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", otherError);
    // One whose program cannot be told may be a run.
    return ownError || otherError || own == other;
}

void RemoveBelow(const OwnFolder& folder, const std::string& name, int depth) {
    for (const std::string& entry : folder.List(name)) {
        const std::string path = name + "/" + entry;
        if (Drafts::IsStale(entry)) {
            folder.Remove(path);
        } else if (depth < MaxDepth && folder.KindOf(path) == OwnFolder::Kind::Folder) {
            RemoveBelow(folder, path, depth + 1);
        }
    }
}

}  // namespace

// For "save.json" in process 4321 this gives "save.json.part4321".
std::string Drafts::NameFor(std::string_view name) {
    return std::string(name) + Mark.data() + std::to_string(getpid());
}

bool Drafts::IsStale(std::string_view name) {
    const size_t mark = name.rfind(Mark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view digits = name.substr(mark + Mark.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || end != digits.data() + digits.size()) return false;
    // Digits too large for a pid_t arrive here with an error; no process can have that number, so
    // they count as stale.
    return error != std::errc() || pid <= 0 || !IsRunOfThisProgram(pid);
}

void Drafts::RemoveStale(const OwnFolder& folder, std::string_view name) {
    if (folder.KindOf(name) == OwnFolder::Kind::Folder) return RemoveBelow(folder, std::string(name), 0);
    const size_t slash = name.rfind('/');
    const std::string beside(name.substr(0, slash == std::string_view::npos ? 0 : slash));
    // For "a/b.json" the folder is "a" and the leaf "b.json": "b.json.part77" is looked at,
    // "b.json2.part77" is not.
    const std::string_view leaf = name.substr(slash == std::string_view::npos ? 0 : slash + 1);
    for (const std::string& entry : beside.empty() ? folder.List() : folder.List(beside)) {
        if (entry.size() > leaf.size() && entry.starts_with(leaf) &&
            entry.compare(leaf.size(), Mark.size(), Mark) == 0 && IsStale(entry)) {
            folder.Remove(beside.empty() ? entry : beside + "/" + entry);
        }
    }
}

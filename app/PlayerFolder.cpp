#include "app/PlayerFolder.h"

#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "platform/log.h"

namespace {

// A database that was set aside as unreadable is not here: it may be all that is left of somebody's progress.
constexpr const char* OwnFiles[] = {"prefs.db",       "prefs.db-wal",       "prefs.db-shm",
                                    "screenshot.png", "talvoren.log",       "talvoren.log.1",
                                    "cache/bundles",  "cache/catalog.json", "cache/rasters",
                                    "events.jsonl"};

}  // namespace

std::string PlayerFolder::Default() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/talvoren";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/talvoren";
    throw UsageError("there is no home folder to keep the player's data in; name one with --data-dir");
}

std::string PlayerFolder::CreateFresh() {
    std::string path = std::filesystem::temp_directory_path() / "talvoren-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create a temporary data folder");
    return path;
}

std::vector<std::string> PlayerFolder::Contents(const std::string& folder) {
    std::vector<std::string> names;
    for (const char* name : OwnFiles) {
        if (std::filesystem::exists(std::filesystem::path(folder) / name)) names.emplace_back(name);
    }
    return names;
}

void PlayerFolder::Reset(const std::string& folder) {
    for (const char* name : OwnFiles) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code error;
        std::filesystem::remove_all(path, error);
        // A folder that cannot be made holds nothing to remove; the game says so when it tries to write there.
        if (error && error != std::errc::not_a_directory) Log::Warning("Cannot remove " + path.string() + ": " + error.message());
    }
}

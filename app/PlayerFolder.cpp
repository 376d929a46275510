#include "app/PlayerFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/CommandLine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

// A database that was set aside as unreadable is not here, nor anything else kept aside: it may be all that is left of
// somebody's progress.
constexpr const char* OwnFiles[] = {"prefs.db",           "prefs.db-wal",  "prefs.db-shm",   "prefs.db-journal",
                                    "screenshot.png",     "talvoren.log",  "talvoren.log.1", "cache/bundles",
                                    "cache/catalog.json", "cache/rasters", "events.jsonl",   "events.1.jsonl"};
// The files whose drafts lie beside them, and the folders with drafts anywhere below.
constexpr const char* Drafted[] = {"prefs.db", "screenshot.png", "cache/catalog.json", "cache/bundles",
                                   "cache/rasters"};

std::optional<OwnFolder> OpenOrSay(const std::string& folder) {
    std::optional<OwnFolder> opened = OwnFolder::Open(folder);
    if (!opened) Log::Warning("Cannot open the data folder " + folder + ": " + std::strerror(errno));
    return opened;
}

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

std::optional<OwnFolder> PlayerFolder::Hold(const std::string& folder) {
    std::optional<OwnFolder> held = OwnFolder::Open(folder);
    if (!held) return std::nullopt;
    switch (held->TryLock()) {
        case OwnFolder::Lock::Held: break;
        case OwnFolder::Lock::HeldElsewhere:
            throw std::runtime_error("another run of the game is using the data folder " + folder +
                                     "; this one leaves it as it is");
        case OwnFolder::Lock::Unsupported:
            Log::Warning(
                Format("The data folder {0} cannot be locked ({1}): nothing keeps a second run of the game "
                       "from using it at the same time",
                       folder, std::strerror(errno)));
            break;
    }
    return held;
}

std::vector<std::string> PlayerFolder::Contents(const std::string& folder) {
    std::vector<std::string> names;
    const std::optional<OwnFolder> opened = OwnFolder::Open(folder);
    for (const char* name : OwnFiles) {
        if (opened && opened->KindOf(name) != OwnFolder::Kind::Missing) names.emplace_back(name);
    }
    return names;
}

void PlayerFolder::Reset(const std::string& folder) {
    // A folder that cannot be made holds nothing to remove; the game says so when it tries to write there.
    const std::optional<OwnFolder> opened = OpenOrSay(folder);
    if (!opened) return;
    for (const std::string_view name : OwnFiles) {
        // A link or a file where the game keeps a folder goes as it stands, and what it points to stays.
        if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
            const OwnFolder::Kind parent = opened->KindOf(name.substr(0, slash));
            if (parent == OwnFolder::Kind::File || parent == OwnFolder::Kind::Other)
                opened->Remove(name.substr(0, slash));
        }
        if (!opened->Remove(name)) Log::Warning("Cannot remove " + opened->PathOf(name) + ": " + std::strerror(errno));
    }
}

void PlayerFolder::RemoveStaleDrafts(const std::string& folder) {
    if (const std::optional<OwnFolder> opened = OpenOrSay(folder)) {
        for (const char* name : Drafted) Drafts::RemoveStale(*opened, name);
    }
}

/*
 * Gives typed access by key to the player's store, which RunState supplies. Getters and setters
 * work on the values that the store holds in memory, and Save hands the changes on to the database
 * file.
 */
#include "platform/prefs/Prefs.h"

#include <set>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text.h"

namespace {

struct PlayerStore : PreferenceStore {
    PlayerStore() : PreferenceStore(Prefs::FilePath()) {}

    std::set<std::string> keysOutOfRange;  // said once each
};

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    PlayerStore& store = RunState<PlayerStore>();
    // get_if gives null for a null pointer as well as for the other type, so an absent key and a
    // stored text both end in the fallback.
    const auto* value = std::get_if<std::int64_t>(store.Find(key));
    if (!value) return fallback;
    if (std::in_range<int>(*value)) return static_cast<int>(*value);
    // The insertion succeeds only for a key not yet in the set: a stored 3000000000 warns on its
    // first read, and later reads fall back silently.
    if (store.keysOutOfRange.insert(key).second)
        Log::Warning(Format("The stored {0} is {1}, beyond what it may be; it reads as {2}", key, *value, fallback));
    return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    const auto* value = std::get_if<std::string>(RunState<PlayerStore>().Find(key));
    return value ? *value : fallback;
}

// A stored 7 gives "7" here, where GetString would give its fallback.
std::string Prefs::GetText(const std::string& key) {
    const PreferenceStore::Value* value = RunState<PlayerStore>().Find(key);
    return value ? PreferenceStore::TextOf(*value) : "";
}

void Prefs::SetInt(const std::string& key, int value) { RunState<PlayerStore>().Set(key, std::int64_t{value}); }

void Prefs::SetString(const std::string& key, std::string value) { RunState<PlayerStore>().Set(key, std::move(value)); }

bool Prefs::HasKey(const std::string& key) { return RunState<PlayerStore>().Find(key) != nullptr; }

void Prefs::DeleteKey(const std::string& key) { RunState<PlayerStore>().Delete(key); }

void Prefs::Save() { RunState<PlayerStore>().Save(); }

bool Prefs::HasUnsavedChanges() { return RunState<PlayerStore>().HasUnsavedChanges(); }

bool Prefs::HasSaved() { return RunState<PlayerStore>().HasSaved(); }

std::string Prefs::FilePath() { return Application::DataFolder() + "/prefs.db"; }

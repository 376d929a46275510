#include "platform/prefs/Prefs.h"

#include "platform/engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

struct PlayerStore : PreferenceStore {
    PlayerStore() : PreferenceStore(Prefs::FilePath()) {}
};

template <class T>
T Get(const std::string& key, const T& fallback) {
    const T* value = std::get_if<T>(RunState<PlayerStore>().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

void Prefs::SetInt(const std::string& key, int value) { RunState<PlayerStore>().Set(key, value); }

void Prefs::SetString(const std::string& key, std::string value) { RunState<PlayerStore>().Set(key, std::move(value)); }

bool Prefs::HasKey(const std::string& key) { return RunState<PlayerStore>().Find(key) != nullptr; }

void Prefs::DeleteKey(const std::string& key) { RunState<PlayerStore>().Delete(key); }

void Prefs::Save() { RunState<PlayerStore>().Save(); }

bool Prefs::HasUnsavedChanges() { return RunState<PlayerStore>().HasUnsavedChanges(); }

std::string Prefs::FilePath() { return Application::DataFolder() + "/prefs.db"; }

#include "platform/prefs/PreferenceStore.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs/SqliteDatabase.h"

namespace {

// Moves the database and its journal files to a name not yet taken, and gives that name.
std::string RenameAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int copy = 2; Files::Exists(aside); ++copy) aside = path + ".unreadable" + std::to_string(copy);
    std::filesystem::rename(path, aside);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(path + suffix, aside + suffix, ignored);
    }
    return aside;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path(std::move(path)) {
    // The database reads an empty file as an empty store, so this would pass unseen.
    std::error_code error;
    if (std::filesystem::file_size(this->path, error) == 0 && !error)
        Log::Warning(this->path + " is empty; the game starts as a new player");
    try {
        OpenOrReplace();
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open " + this->path + ": " + error.what());
    }
}

PreferenceStore::~PreferenceStore() = default;

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(const std::string& key, Value value) {
    if (const Value* current = Find(key); current && *current == value) return;
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void PreferenceStore::Delete(const std::string& key) {
    if (values.erase(key) > 0) changedKeys.insert(key);
}

void PreferenceStore::Save() {
    if (changedKeys.empty()) return;
    try {
        if (!database) OpenOrReplace();
        CommitOrReplace();
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot save " + path + ": " + error.what());
    }
}

void PreferenceStore::Open() {
    auto opened = std::make_unique<SqliteDatabase>(path);
    opened->Run("PRAGMA journal_mode = WAL");
    opened->Run("PRAGMA synchronous = NORMAL");
    opened->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    auto rows = opened->Run("SELECT CAST(key AS TEXT), value FROM prefs");
    // A run that began without the file plays as a new player, who must not overwrite the real one.
    if (!rows.empty() && !changedKeys.empty()) throw std::runtime_error("it holds progress that this run did not read");
    for (auto& row : rows) values[std::get<std::string>(row[0])] = std::move(row[1]);
    database = std::move(opened);
}

void PreferenceStore::OpenOrReplace() {
    try {
        Open();
    } catch (const SqliteError& error) {
        // A lock or a full disk says nothing against the file, and the player's progress is in it.
        if (error.IsTemporary() || !Files::Exists(path)) throw;
        Replace(error);
    }
}

void PreferenceStore::Replace(const SqliteError& damage) {
    database.reset();
    Log::Warning(path + " is not a readable database (" + damage.what() + "); kept as " + RenameAside(path));
    for (const auto& [key, value] : values) changedKeys.insert(key);
    Open();
}

void PreferenceStore::CommitOrReplace() {
    try {
        Commit();
    } catch (const SqliteError& error) {
        // Opening reads only the table: damage to its index first shows here, and would fail every save to come.
        if (!error.IsDamage()) throw;
        Replace(error);
        Commit();
    }
}

void PreferenceStore::Commit() {
    database->Transact([this] {
        for (const std::string& key : changedKeys) {
            if (const Value* value = Find(key)) {
                database->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, *value});
            } else {
                database->Run("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
    });
    changedKeys.clear();
}

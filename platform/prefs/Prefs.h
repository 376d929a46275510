#pragma once

#include <string>

// The player's preference store, "prefs.db" in the data folder. Changes stay in memory until `Save`.
// A key that is absent, or holds the other type, reads as the fallback; so does an integer beyond 32 bits, with a line
// naming it.
namespace Prefs {

int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
// Whatever the key holds as text: an integer in decimal. Empty when it is absent.
std::string GetText(const std::string& key);
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, std::string value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
// Writes every change, or none of them.
void Save();
// Whether changes wait for a save: after a save, whether it failed.
bool HasUnsavedChanges();
// Whether a save of this run has written the store.
bool HasSaved();

std::string FilePath();

}  // namespace Prefs

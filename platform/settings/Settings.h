#pragma once

#include <string>

// Values a person may need to change without a rebuild. content/settings.json names every setting and gives its
// default, which also fixes its type, and some have a range besides (SettingRanges.h); that file as shipped is built
// into the program, and the file on disk overrides it setting by setting. Reading an unknown key logs an error and
// gives an empty value.
namespace Settings {

std::string GetString(const std::string& key);
bool GetBool(const std::string& key);
int GetInt(const std::string& key);
float GetFloat(const std::string& key);

// Overrides a setting for this run. An unknown key, or a text outside the setting's type or range, is logged and
// refused.
bool Set(const std::string& key, const std::string& text);

}  // namespace Settings

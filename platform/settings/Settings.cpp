/*
 * Keeps the run's settings as JSON values by key and converts them to the type a caller asks for.
 * The first access builds SettingValues: the built-in text fills the map, and the file on disk
 * then replaces values in it. The getters and Set go through Find, and nothing adds a key after
 * the built-in text is read, so that text decides which keys exist and what type each has.
 */
#include "platform/settings/Settings.h"

#include <map>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/records.h"
#include "platform/settings/SettingRanges.h"
#include "platform/settings/ShippedSettings.h"

namespace {

// Compares only which alternative the two variants hold, not their contents, so any two strings
// match.
bool IsOfTheSameType(const Json& value, const Json& setting) { return value.Value.index() == setting.Value.index(); }

struct SettingValues {
    SettingValues() {
        // Has to come first: OverrideFrom only replaces values of keys already in the map, and
        // with an empty map it would report each setting as unknown.
        Records::FromJson(ShippedSettingsText(), byKey, "The built-in settings");
        OverrideFrom(Application::ContentFolder() + "/settings.json");
    }

    // Takes each usable setting of the file; a broken file or setting leaves the defaults in force.
    void OverrideFrom(const std::string& path) {
        const std::optional<std::string> text = Files::Read(path);
        // Json::Parse gets the address of this text to give its own reason; the one set here
        // serves a file that cannot be read, or one that parses but holds, say, an array.
        std::string reason = text ? "it is no object" : "it cannot be read";
        const std::optional<Json> json = text ? Json::Parse(*text, &reason) : std::nullopt;
        const Json::Object* members = json ? json->If<Json::Object>() : nullptr;
        if (!members) {
            Log::Error(path + " is unusable (" + reason + "); every setting keeps its default");
            return;
        }
        for (const Json::Member& member : *members) {
            const auto found = byKey.find(member.Name);
            // The order of the checks matters: types can be compared only once the key is found,
            // and Problem expects a value of the setting's type.
            if (found == byKey.end())
                Log::Error("Unknown setting '" + member.Name + "' in " + path + " is ignored");
            else if (!IsOfTheSameType(member.Value, found->second))
                Log::Error("Setting '" + member.Name + "' in " + path + " is not of its type; it keeps its default");
            else if (const auto problem = SettingRanges::Problem(member.Name, member.Value))
                Log::Error("Setting '" + member.Name + "' in " + path + " is not " + *problem +
                           "; it keeps its default");
            else
                found->second = member.Value;
        }
    }

    std::map<std::string, Json> byKey;
};

// The pointer leads into the run's map, so Set can write through it. It stays valid because no
// entry is ever removed.
Json* Find(const std::string& key) {
    auto& values = RunState<SettingValues>().byKey;
    if (const auto found = values.find(key); found != values.end()) return &found->second;
    Log::Error("Unknown setting '" + key + "'");
    return nullptr;
}

template <class T>
T Get(const std::string& key) {
    // Value-initialised, so an unknown key gives 0, false or an empty string and not an undefined
    // number.
    T value{};
    if (const Json* json = Find(key)) Records::Read(*json, value, "Setting '" + key + "'");
    return value;
}

}  // namespace

std::string Settings::GetString(const std::string& key) { return Get<std::string>(key); }

bool Settings::GetBool(const std::string& key) { return Get<bool>(key); }

int Settings::GetInt(const std::string& key) { return Get<int>(key); }

float Settings::GetFloat(const std::string& key) { return Get<float>(key); }

bool Settings::Set(const std::string& key, const std::string& text) {
    Json* current = Find(key);
    if (!current) return false;
    // A string setting takes the text as it is, since a bare word such as info is not valid JSON.
    // For other types the text is parsed, so true becomes a boolean.
    const std::optional<Json> value = current->If<std::string>() ? Json{text} : Json::Parse(text);
    if (!value || !IsOfTheSameType(*value, *current)) {
        Log::Error("Setting '" + key + "' cannot take the value '" + text + "'");
        return false;
    }
    // Checked before the assignment, so a refused text such as 0 for review.seconds leaves the
    // current value in force.
    if (const auto problem = SettingRanges::Problem(key, *value)) {
        Log::Error("Setting '" + key + "' cannot take the value '" + text + "': it must be " + *problem);
        return false;
    }
    *current = *value;
    return true;
}

#include "platform/settings/Settings.h"

#include <map>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/records.h"

namespace {

struct SettingValues {
    SettingValues() { Records::ReadFile(Application::ContentFolder() + "/settings.json", byKey); }

    std::map<std::string, Json> byKey;
};

Json* Find(const std::string& key) {
    auto& values = RunState<SettingValues>().byKey;
    if (const auto found = values.find(key); found != values.end()) return &found->second;
    Log::Error("Unknown setting '" + key + "'");
    return nullptr;
}

template <class T>
T Get(const std::string& key) {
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
    const std::optional<Json> value = current->If<std::string>() ? Json{text} : Json::Parse(text);
    if (!value || value->Value.index() != current->Value.index()) {
        Log::Error("Setting '" + key + "' cannot take the value '" + text + "'");
        return false;
    }
    *current = *value;
    return true;
}

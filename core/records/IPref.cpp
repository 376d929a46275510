#include "core/records/IPref.h"

#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/PrefsSaver.h"

std::optional<Json> IPref::ReadStored(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    const std::string text = Prefs::GetString(key);
    std::string reason = "not a JSON object";
    if (std::optional<Json> json = Json::Parse(text, &reason); json && json->If<Json::Object>()) return json;

    const std::string keptAs = key + ".unreadable";
    Prefs::SetString(keptAs, text);
    Log::Error(key + " cannot be read (" + reason + "); starting afresh and keeping the text as " + keptAs);
    return std::nullopt;
}

void IPref::RegisterForSaving(const std::string& key) {
    if (const Ref<PrefsSaver> saver = PrefsSaver::Ins()) {
        saver->OnPrefLoaded(*this);
    } else {
        Log::Error(key + " was read before PrefsSaver exists and will not be saved");
    }
}

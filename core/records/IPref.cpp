/*
 * Loads a record's stored JSON, sets text that is no JSON object aside under another key, and
 * hands the record to PrefsSaver for later saving.
 */
#include "core/records/IPref.h"

#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/PrefsSaver.h"

std::optional<Json> IPref::ReadStored(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    const std::string text = Prefs::GetText(key);
    // Serves for text that parses as JSON but is no object, such as a list.
    std::string reason = "not a JSON object";
    if (std::optional<Json> json = Json::Parse(text, &reason); json && json->If<Json::Object>()) return json;

    Log::Error(key + " cannot be read (" + reason + "); starting afresh and keeping the text as " + KeepAside(key));
    return std::nullopt;
}

std::string IPref::KeepAside(const std::string& key) {
    std::string keptAs;
    for (int copy = 1; copy <= KeptCopies; ++copy) {
        keptAs = key + ".unreadable" + (copy == 1 ? "" : std::to_string(copy));
        // When no key is free the loop runs out with the fifth name, so that copy is overwritten
        // and the first four stay.
        if (!Prefs::HasKey(keptAs)) break;
    }
    Prefs::SetString(keptAs, Prefs::GetText(key));
    return keptAs;
}

void IPref::RegisterForSaving(const std::string& key) {
    if (const Ref<PrefsSaver> saver = PrefsSaver::Ins()) {
        saver->OnPrefLoaded(*this);
    } else {
        Log::Error(key + " was read before PrefsSaver exists and will not be saved");
    }
}

#pragma once

#include <optional>
#include <string>

#include "platform/records.h"

// A record that `PrefsSaver` writes at the save points.
class IPref {
public:
    virtual ~IPref() = default;

    // Puts the record into the preference store, without a flush.
    virtual void SetValue() = 0;

protected:
    // The set-aside copies of one record's text: "<key>.unreadable", then "<key>.unreadable2" and so on.
    static constexpr int KeptCopies = 5;

    // The JSON object stored under `key`. Any other text is logged and kept aside, out of the way of the fresh record
    // that the next save writes.
    static std::optional<Json> ReadStored(const std::string& key);
    // Copies the stored text to the next free set-aside key, the last one again once all are taken, and names it.
    static std::string KeepAside(const std::string& key);
    void RegisterForSaving(const std::string& key);
};

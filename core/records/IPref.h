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
    // The JSON object stored under `key`. Any other text is logged and copied to "<key>.unreadable", out of the way
    // of the fresh record that the next save writes.
    static std::optional<Json> ReadStored(const std::string& key);
    void RegisterForSaving(const std::string& key);
};

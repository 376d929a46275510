#pragma once

#include <string>

// Names one asset of the catalog, wherever it lives. Either text is enough to find it.
struct ContentReference {
    std::string Guid;
    std::string Key;  // the asset's address

    bool IsSet() const { return !RuntimeKey().empty(); }
    const std::string& RuntimeKey() const { return Key.empty() ? Guid : Key; }

    bool operator==(const ContentReference&) const = default;

    void Members(auto& visit) {
        visit("Guid", Guid);
        visit("Key", Key);
    }
};

/*
 * Looks up entries and bundles by scanning the lists in order, and swaps the remote part of a
 * catalog for that of another.
 */
#include "platform/content/ContentCatalog.h"

#include <algorithm>

// Without the test for an empty key, an entry that lacks a GUID or a key would answer to it.
bool CatalogEntry::AnswersTo(const std::string& key) const {
    return !key.empty() && (Guid == key || Key == key || std::ranges::find(Labels, key) != Labels.end());
}

const CatalogEntry* ContentCatalog::FindEntry(const std::string& key) const {
    const auto entry = std::ranges::find_if(Entries, [&](const CatalogEntry& each) { return each.AnswersTo(key); });
    return entry == Entries.end() ? nullptr : &*entry;
}

const ContentBundle* ContentCatalog::FindBundle(const std::string& name) const {
    const auto bundle = std::ranges::find(Bundles, name, &ContentBundle::Name);
    return bundle == Bundles.end() ? nullptr : &*bundle;
}

void ContentCatalog::ReplaceRemotePart(const ContentCatalog& update) {
    std::erase_if(Entries, [](const CatalogEntry& entry) { return !entry.IsLocal(); });
    // A copy of the local entries alone, so that remote entries are not checked against the ones
    // added before them.
    const ContentCatalog local{Entries};
    for (const CatalogEntry& entry : update.Entries) {
        // Under a local asset's name it would make that asset wait for a download.
        if (!entry.IsLocal() && !local.FindEntry(entry.Guid) && !local.FindEntry(entry.Key)) Entries.push_back(entry);
    }
    Bundles = update.Bundles;
}

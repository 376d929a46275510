#pragma once

#include <string>
#include <vector>

// Where one asset lives.
struct CatalogEntry {
    std::string Guid;
    std::string Key;
    std::string File;  // inside its bundle, or inside the content folder when it has none
    std::string Bundle;
    std::vector<std::string> Labels;

    bool IsLocal() const { return Bundle.empty(); }
    bool AnswersTo(const std::string& key) const;

    bool operator==(const CatalogEntry&) const = default;

    void Members(auto& visit) {
        visit("Guid", Guid);
        visit("Key", Key);
        visit("File", File);
        visit("Bundle", Bundle);
        visit("Labels", Labels);
    }
};

struct BundleFile {
    std::string Name;
    int Size = 0;
    std::string Sha256;

    bool operator==(const BundleFile&) const = default;

    void Members(auto& visit) {
        visit("Name", Name);
        visit("Size", Size);
        visit("Sha256", Sha256);
    }
};

// Files that are downloaded together.
struct ContentBundle {
    std::string Name;
    std::vector<BundleFile> Files;

    bool operator==(const ContentBundle&) const = default;

    void Members(auto& visit) {
        visit("Name", Name);
        visit("Files", Files);
    }
};

// Every asset that can be loaded by reference or address.
struct ContentCatalog {
    std::vector<CatalogEntry> Entries;
    std::vector<ContentBundle> Bundles;

    // The first entry with this GUID, address or label.
    const CatalogEntry* FindEntry(const std::string& key) const;
    const ContentBundle* FindBundle(const std::string& name) const;
    // Takes a server's bundles and their entries in place of these. What is local stays as the game shipped it.
    void ReplaceRemotePart(const ContentCatalog& update);

    bool operator==(const ContentCatalog&) const = default;

    void Members(auto& visit) {
        visit("Entries", Entries);
        visit("Bundles", Bundles);
    }
};

#pragma once

#include <optional>

#include "platform/content/ContentCatalog.h"
#include "platform/engine.h"

// The catalog in use: the one the game ships with, its remote part replaced by the last update from the server.
class CatalogSource {
public:
    static constexpr const char* FileName = "catalog.json";

    CatalogSource();

    const ContentCatalog& Catalog() const { return catalog; }

    // Fetches the server's catalog and tells whether it differs from the one in use.
    Task<bool> CheckForUpdate();
    // Puts the catalog of the last check to use and keeps it for later runs.
    void ApplyUpdate();

private:
    ContentCatalog catalog;
    std::optional<ContentCatalog> update;
};

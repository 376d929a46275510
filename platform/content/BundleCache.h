#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/content/ContentCatalog.h"
#include "platform/engine.h"

// The downloaded bundles in the cache folder. Nothing is written outside it, or before its size and hash are checked.
namespace BundleCache {

// One file of a bundle that the cache lacks, or holds in another version.
struct MissingFile {
    std::string Bundle;
    BundleFile File;
};

// The address of a file on the content server.
std::string RemoteUrl(const std::string& path);
// Nothing when either name would lead out of the cache.
std::optional<std::string> PathOf(const std::string& bundle, const std::string& file);

// Nothing when the catalog lacks the key or a bundle that it needs.
std::optional<std::vector<MissingFile>> FindMissing(const ContentCatalog& catalog, const std::string& key);
int64_t TotalSize(const std::vector<MissingFile>& files);
// Stops at the first file that fails, with a warning; the files before it stay in the cache. A file that failed
// earlier in the run is asked for again only after a pause that doubles with each failure, and not after a few.
Task<bool> Download(std::vector<MissingFile> files, std::function<void(float)> onProgress);

}  // namespace BundleCache

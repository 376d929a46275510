#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentReference.h"
#include "platform/engine.h"

// Assets by reference or address, from the game's own content or from remote bundles kept in a cache.
// Bundles come from the setting "content.remote": an address, or a folder (relative to the content folder).
// Work on local files takes the same number of frames in every run.
namespace Content {

namespace Detail {
using Asset = std::shared_ptr<const void>;
Task<Asset> Load(std::string address, std::type_index type, Asset (*read)(const std::string& path));
}  // namespace Detail

// Loads with `T::Load(path)` a frame later, first downloading whatever of the asset's bundle is not in the cache.
// The asset is held until its release. Empty, with the reason logged, on failure.
template <class T>
Task<std::shared_ptr<const T>> Load(std::string address) {
    const auto read = +[](const std::string& path) -> Detail::Asset { return T::Load(path); };
    const Detail::Asset asset = co_await Detail::Load(address, typeid(T), read);
    co_return std::static_pointer_cast<const T>(asset);
}

template <class T>
Task<std::shared_ptr<const T>> Load(const ContentReference& reference) {
    return Load<T>(reference.RuntimeKey());
}

// Lets go of a loaded asset, which lasts until its last user has done the same.
void Release(const std::string& address);
void Release(const ContentReference& reference);

// Assets loaded and not yet released.
int LoadedCount();

// The names of the remote catalogs that differ from those in use; none when the server cannot be reached.
Task<std::vector<std::string>> CheckForCatalogUpdates();
// Puts those catalogs to use, now and in later runs.
Task<void> UpdateCatalogs(std::vector<std::string> names);

// The bytes still to download for a key: an address, a GUID or a label. Nothing when the catalog lacks the key.
Task<std::optional<int64_t>> GetDownloadSize(std::string key);
// Downloads them, calling `onProgress` with the fraction done once per frame. A failure is logged as a warning.
Task<bool> DownloadDependencies(std::string key, std::function<void(float)> onProgress = nullptr);

// The catalog checks and bundle downloads of this run, as a watcher of progress sees them.
struct DownloadActivity {
    bool IsUnderWay = false;  // a check or a download, or the pause before a failed file is asked for again
    int Completed = 0;        // downloads that brought every missing file
    int Failed = 0;
};
DownloadActivity Downloads();

// The cache's folder, and its name below the data folder.
constexpr const char* CacheFolderName = "cache";
std::string CacheFolder();
// Where an entry's file lies: in the content folder, or in its bundle in the cache. Nothing when its name leads out.
std::optional<std::string> PathOf(const CatalogEntry& entry);

}  // namespace Content

/*
 * Loads assets by address, keeps them until they are released, and reports on catalog checks and
 * downloads. Load first has DownloadDependencies bring the missing files, then looks up the entry
 * and reads its file unless the asset is already held. The catalog in use, the held assets and the
 * download tally all live in the run's state, which the functions here share.
 */
#include "platform/content/Content.h"

#include <malloc.h>

#include <algorithm>
#include <map>

#include "platform/content/BundleCache.h"
#include "platform/content/CatalogSource.h"
#include "platform/files.h"
#include "platform/log.h"

using Content::Detail::Asset;

namespace {

struct LoadedAssets {
    // By the address of the catalog entry, whichever name it was asked for by.
    std::map<std::string, std::map<std::type_index, Asset>> byAddress;
};

struct DownloadTally {
    // Each check or download holds a copy while it runs, so another owner than this one means one is under way.
    std::shared_ptr<const bool> underWay = std::make_shared<const bool>(true);
    int completed = 0;
    int failed = 0;
};

// The caller must keep the copy in a local variable: it is destroyed with the coroutine, which
// ends the mark on every way out.
std::shared_ptr<const bool> MarkUnderWay() { return RunState<DownloadTally>().underWay; }

const ContentCatalog& Catalog() { return RunState<CatalogSource>().Catalog(); }

// Gives one address for an entry whether it was asked for by GUID, key or label, so that Load and
// Release meet at the same slot.
std::string AddressOf(const CatalogEntry& entry) { return ContentReference{entry.Guid, entry.Key}.RuntimeKey(); }

}  // namespace

std::optional<std::string> Content::PathOf(const CatalogEntry& entry) {
    return entry.IsLocal() ? Files::PathInside(Application::ContentFolder(), entry.File)
                           : BundleCache::PathOf(entry.Bundle, entry.File);
}

Task<Asset> Content::Detail::Load(std::string address, std::type_index type, Asset (*read)(const std::string& path)) {
    co_await NextFrame{};
    const bool isOnDisk = co_await DownloadDependencies(address);
    // Looked up after the download and not before it: UpdateCatalogs may replace the catalog
    // during the wait, and an older pointer into it would dangle.
    const CatalogEntry* entry = Catalog().FindEntry(address);
    if (!isOnDisk || !entry) co_return nullptr;

    const std::optional<std::string> path = PathOf(*entry);
    if (!path) {
        Log::Error("The file of '" + address + "' lies outside its folder");
        co_return nullptr;
    }
    // The type is part of the slot, so one address can be held as several types. A read that gave
    // null is tried again by the next load.
    Asset& asset = RunState<LoadedAssets>().byAddress[AddressOf(*entry)][type];
    if (!asset) asset = read(*path);
    co_return asset;
}

void Content::Release(const std::string& address) {
    const CatalogEntry* entry = Catalog().FindEntry(address);
    // Drops the asset in all its types at once. When nothing was held, the costly trim below is
    // skipped.
    if (!entry || RunState<LoadedAssets>().byAddress.erase(AddressOf(*entry)) == 0) return;
    // A room's art is freed in many pieces among others that stay; without this a long run keeps the pages of the
    // largest rooms met.
    malloc_trim(0);
}

void Content::Release(const ContentReference& reference) { Release(reference.RuntimeKey()); }

// An address held as two types counts as two.
int Content::LoadedCount() {
    int count = 0;
    for (const auto& [address, byType] : RunState<LoadedAssets>().byAddress) count += static_cast<int>(byType.size());
    return count;
}

Task<std::vector<std::string>> Content::CheckForCatalogUpdates() {
    const auto underWay = MarkUnderWay();
    const bool hasUpdate = co_await RunState<CatalogSource>().CheckForUpdate();
    std::vector<std::string> names;
    if (hasUpdate) names.emplace_back(CatalogSource::FileName);
    co_return names;
}

Task<void> Content::UpdateCatalogs(std::vector<std::string> names) {
    co_await NextFrame{};
    // Applies what the last check found, so a check has to come first; without that name the call
    // changes nothing.
    if (std::ranges::find(names, CatalogSource::FileName) != names.end()) RunState<CatalogSource>().ApplyUpdate();
}

Task<std::optional<int64_t>> Content::GetDownloadSize(std::string key) {
    co_await NextFrame{};
    const auto missing = BundleCache::FindMissing(Catalog(), key);
    if (!missing) co_return std::nullopt;
    co_return BundleCache::TotalSize(*missing);
}

Task<bool> Content::DownloadDependencies(std::string key, std::function<void(float)> onProgress) {
    const auto missing = BundleCache::FindMissing(Catalog(), key);
    if (!missing) {
        Log::Warning("The catalog has no content for '" + key + "'");
        co_return false;
    }
    // With nothing to fetch, the tally stays as it is and `onProgress` is not called.
    if (missing->empty()) co_return true;
    const auto underWay = MarkUnderWay();
    const bool isDownloaded = co_await BundleCache::Download(*missing, onProgress);
    DownloadTally& tally = RunState<DownloadTally>();
    ++(isDownloaded ? tally.completed : tally.failed);
    co_return isDownloaded;
}

Content::DownloadActivity Content::Downloads() {
    const DownloadTally& tally = RunState<DownloadTally>();
    // The tally itself is one owner. With a check and a download both running the count is 3, and
    // it is back to 1 when both have ended.
    return {.IsUnderWay = tally.underWay.use_count() > 1, .Completed = tally.completed, .Failed = tally.failed};
}

std::string Content::CacheFolder() { return Application::DataFolder() + "/" + CacheFolderName; }

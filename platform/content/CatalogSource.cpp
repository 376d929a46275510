#include "platform/content/CatalogSource.h"

#include <utility>

#include "platform/content/BundleCache.h"
#include "platform/content/Content.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/records.h"

namespace {

constexpr int CheckTimeoutSeconds = 10;

std::string CachedName() { return std::string(Content::CacheFolderName) + "/" + CatalogSource::FileName; }
std::string CachedPath() { return Application::DataFolder() + "/" + CachedName(); }

// `catalog` with the remote part of the catalog in `text`. One that is empty (any JSON object reads as that) or only
// partly readable is refused: it would take away rooms that the player has already downloaded.
std::optional<ContentCatalog> Updated(ContentCatalog catalog, const std::string& text, const std::string& name) {
    const std::optional<Json> json = Records::Parse(text, name);
    if (!json) return std::nullopt;
    ContentCatalog remote;
    RecordSource source{name};
    RecordReader(*json, source).Read(remote);
    if (remote.Entries.empty() || remote.Bundles.empty()) source.Problems.push_back("it lists no remote content");
    if (!source.Problems.empty()) {
        Log::Error(name + " is not usable: " + source.Problems.front());
        return std::nullopt;
    }
    catalog.ReplaceRemotePart(remote);
    return catalog;
}

}  // namespace

CatalogSource::CatalogSource() {
    ContentCatalog shipped;
    Records::ReadFile(Application::ContentFolder() + "/" + FileName, shipped);
    catalog = shipped;
    // Orders the entries as an update does, so that the two can be compared.
    catalog.ReplaceRemotePart(shipped);
    const std::optional<OwnFolder> data = OwnFolder::Open(Application::DataFolder());
    if (const std::optional<std::string> cached = data ? data->Read(CachedName()) : std::nullopt) {
        catalog = Updated(catalog, *cached, CachedPath()).value_or(catalog);
    }
}

Task<bool> CatalogSource::CheckForUpdate() {
    const HttpRequest request{.Url = BundleCache::RemoteUrl(FileName), .TimeoutSeconds = CheckTimeoutSeconds};
    const HttpResponse response = co_await Http::Get(request);
    if (!response.Succeeded()) {
        Log::Warning("Cannot check for new content: " + response.Error);
        co_return false;
    }
    update = Updated(catalog, response.Body, "The server's catalog");
    co_return update&&* update != catalog;
}

void CatalogSource::ApplyUpdate() {
    if (!update) return;
    catalog = *std::exchange(update, std::nullopt);
    const std::optional<OwnFolder> data = OwnFolder::Open(Application::DataFolder());
    if (!data || !data->Write(CachedName(), Records::ToJson(catalog))) Log::Warning("Cannot write " + CachedPath());
}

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

std::string CachedPath() { return Content::CacheFolder() + "/" + CatalogSource::FileName; }

// `catalog` with the remote part of the catalog in `text`. Any JSON object reads as an empty catalog, so an empty
// one is taken for a server's error page and refused.
std::optional<ContentCatalog> Updated(ContentCatalog catalog, const std::string& text, const std::string& name) {
    ContentCatalog remote;
    if (!Records::FromJson(text, remote, name)) return std::nullopt;
    if (remote.Entries.empty()) {
        Log::Error(name + " has no entries");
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
    if (const std::optional<std::string> cached = Files::Read(CachedPath())) {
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
    if (!Files::Write(CachedPath(), Records::ToJson(catalog))) Log::Warning("Cannot write " + CachedPath());
}

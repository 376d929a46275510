#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "platform/content.h"

// Downloads the content of levels ahead of play and remembers which are done, so that none is offered twice.
class DownloadAssetHandler : public SingletonComponent<DownloadAssetHandler> {
public:
    static constexpr const char* KEY_DOWNLOAD_LEVEL = "DownloadLevel";
    static constexpr const char* KEY_PACKAGE_LEVEL = "Package_";

    // The position (from 0) of the level being downloaded, the number of levels, and the fraction done of that level.
    Event<int, int, float> OnDownloadProcress;

    // Set by the scene builder.
    int packageSize = 10;
    int levelStarCheckDownload = 1;  // the first level index that can need a download

    // Downloads wait for its end, so that they are checked against the server's current catalog.
    Routine UpdateCatalogs();

    // What to offer before this level: it and the rest of its pack, less the levels done. Empty when it needs nothing.
    std::vector<ContentReference> GetAssetReferencesNeedDownload(int levelIndex) const;
    bool IsNeedDowloadLevel(const ContentReference& reference) const;
    void SetDowloadLevelComplete(const std::string& label);
    // Downloads, one after another, the levels that need it; `OnComplete` gets how many succeeded. It is not called
    // when none needs it.
    void DownLoadListLevel(std::vector<ContentReference> references, std::function<void(int)> OnComplete);
    Task<bool> DownloadLevelAsync(int index, int totalAsset, ContentReference reference);

    // Whole packs, found by their label in the catalog. A level whose room is local has no pack.
    std::optional<std::string> GetPackageName(int levelIndex) const;
    bool IsNeedDownPackLevel(const std::string& name) const;
    void SetDownPackLevelComplete(const std::string& name);
    void DownloadPackage(std::string name, Action OnComplete);
    // False also when there was nothing to download.
    Task<bool> DownloadPackageAsync(std::string label);

private:
    void Start() override;
    std::vector<ContentReference> StillNeeded(std::vector<ContentReference> references) const;
    Routine DownLoadListLevelRoutine(std::vector<ContentReference> references, std::function<void(int)> OnComplete);
    Routine DownloadPackageRoutine(std::string name, Action OnComplete);
    Task<std::optional<int64_t>> QuerySize(std::string key);
    Task<bool> Download(int index, int total, std::string key);
    void ReportNothingToDownload(int index, int total, const std::string& key);

    bool isCheckingUpdate = false;  // true once the check is over
};

/*
 * Downloads levels one by one or as whole packs and records each success in the preferences. Start
 * launches the catalog check, and QuerySize, which both kinds of download go through first, waits
 * until that check is over. The two routines await the downloads, mark what succeeded and then
 * call OnComplete. Progress goes out through OnDownloadProcress, and a download that succeeds or
 * has nothing to fetch ends with the fraction 1.
 */
#include "shell/content/DownloadAssetHandler.h"

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/text.h"
#include "shell/GameConf.h"
#include "shell/content/Assets.h"

namespace {

constexpr const char* FailureText = "Download failed.";

// The name under which a level is marked as done. Checking and marking must both use it, or a
// finished level would be offered again.
const std::string& LabelOf(const ContentReference& reference) {
    return reference.Guid.empty() ? reference.RuntimeKey() : reference.Guid;
}

void MarkDone(const std::string& key) {
    // The checks look only for the presence of the key, so writing any value, even 0, would mark
    // it as done.
    Prefs::SetInt(key, 1);
    Prefs::Save();
}

}  // namespace

void DownloadAssetHandler::Start() { StartRoutine(UpdateCatalogs()); }

Routine DownloadAssetHandler::UpdateCatalogs() {
    const std::vector<std::string> catalogs = co_await Content::CheckForCatalogUpdates();
    if (!catalogs.empty()) co_await Content::UpdateCatalogs(catalogs);
    // Set also when no catalog had an update, because QuerySize waits for it.
    isCheckingUpdate = true;
}

std::vector<ContentReference> DownloadAssetHandler::GetAssetReferencesNeedDownload(int levelIndex) const {
    if (levelIndex < levelStarCheckDownload) return {};
    const LevelData* level = Assets::Ins()->GetLevelData(levelIndex);
    // This level alone decides: once it is done, nothing is offered here, even if later levels of
    // its pack are still needed.
    if (!level || !level->RoomDataReference.IsSet() || !IsNeedDowloadLevel(level->RoomDataReference)) return {};

    Log::Info(std::to_string(levelIndex));
    Log::Info(std::to_string(packageSize));
    // Counts up to the end of the pack: with packs of 10, index 13 gives 10 - 3 = 7 levels, 13 to
    // 19.
    return StillNeeded(Assets::Ins()->GetPackageDownaload(levelIndex, packageSize - levelIndex % packageSize));
}

bool DownloadAssetHandler::IsNeedDowloadLevel(const ContentReference& reference) const {
    return !Prefs::HasKey(KEY_DOWNLOAD_LEVEL + LabelOf(reference));
}

void DownloadAssetHandler::SetDowloadLevelComplete(const std::string& label) { MarkDone(KEY_DOWNLOAD_LEVEL + label); }

void DownloadAssetHandler::DownLoadListLevel(std::vector<ContentReference> references,
                                             std::function<void(int)> OnComplete) {
    // Filtered again, as the list may hold levels that were finished after it was made.
    references = StillNeeded(std::move(references));
    if (!references.empty()) StartRoutine(DownLoadListLevelRoutine(std::move(references), std::move(OnComplete)));
}

Task<bool> DownloadAssetHandler::DownloadLevelAsync(int index, int totalAsset, ContentReference reference) {
    const Ref<DownloadAssetHandler> self = this;
    const std::optional<int64_t> size = co_await QuerySize(reference.RuntimeKey());
    Log::Info(Format("Download size query: {0}, {1} bytes", size ? "Succeeded" : "Failed", size.value_or(0)));
    if (!size) {
        // The catalog does not know this level: calling it done would pay for, and never offer again, a room that
        // cannot be played.
        Log::Error(FailureText);
        co_return false;
    }
    // A size of 0 means that nothing is left to fetch. That is a success here, so the level gets
    // marked, whereas DownloadPackageAsync answers false in the same case.
    if (*size > 0) co_return co_await self->Download(index, totalAsset, reference.RuntimeKey());
    self->ReportNothingToDownload(index, totalAsset, reference.RuntimeKey());
    co_return true;
}

std::optional<std::string> DownloadAssetHandler::GetPackageName(int levelIndex) const {
    const LevelConfig* level = GameConf::Ins().FindLevelConfig(levelIndex);
    if (!level || level->Id < levelStarCheckDownload) return std::nullopt;
    // Integer division groups the ids: with packs of 10, ids 10 to 19 all give "pack_1".
    return Format("pack_{0}", level->Id / packageSize);
}

bool DownloadAssetHandler::IsNeedDownPackLevel(const std::string& name) const {
    return !Prefs::HasKey(KEY_PACKAGE_LEVEL + name);
}

void DownloadAssetHandler::SetDownPackLevelComplete(const std::string& name) { MarkDone(KEY_PACKAGE_LEVEL + name); }

void DownloadAssetHandler::DownloadPackage(std::string name, Action OnComplete) {
    StartRoutine(DownloadPackageRoutine(std::move(name), std::move(OnComplete)));
}

Task<bool> DownloadAssetHandler::DownloadPackageAsync(std::string label) {
    const Ref<DownloadAssetHandler> self = this;
    const std::optional<int64_t> size = co_await QuerySize(label);
    // A failed query and a size of 0 are treated alike: the answer is false, so the pack stays
    // unmarked and is queried again next time.
    if (size.value_or(0) > 0) co_return co_await self->Download(1, 1, label);
    self->ReportNothingToDownload(1, 1, label);
    co_return false;
}

std::vector<ContentReference> DownloadAssetHandler::StillNeeded(std::vector<ContentReference> references) const {
    std::erase_if(references, [this](const ContentReference& reference) { return !IsNeedDowloadLevel(reference); });
    return references;
}

Routine DownloadAssetHandler::DownLoadListLevelRoutine(std::vector<ContentReference> references,
                                                       std::function<void(int)> OnComplete) {
    const int total = static_cast<int>(references.size());
    int successCount = 0;
    for (int i = 0; i < total; ++i) {
        const bool isDownloaded = co_await DownloadLevelAsync(i, total, references[i]);
        // A failure does not stop the rest: if the second of three levels fails, OnComplete gets 2
        // and only that level stays unmarked.
        if (!isDownloaded) continue;
        ++successCount;
        SetDowloadLevelComplete(LabelOf(references[i]));
    }
    if (OnComplete) OnComplete(successCount);
}

Routine DownloadAssetHandler::DownloadPackageRoutine(std::string name, Action OnComplete) {
    if (IsNeedDownPackLevel(name)) {
        // The catalog label and the preference key are the same text: "pack_1" becomes
        // "Package_pack_1". Changing the prefix would affect both.
        const std::string label = KEY_PACKAGE_LEVEL + name;
        const bool isDownloaded = co_await DownloadPackageAsync(label);
        if (isDownloaded) SetDownPackLevelComplete(name);
    }
    // Called after a failure and for a pack already done too, so it signals the end and not
    // success.
    if (OnComplete) OnComplete();
}

Task<std::optional<int64_t>> DownloadAssetHandler::QuerySize(std::string key) {
    const Ref<DownloadAssetHandler> self = this;
    while (self && !isCheckingUpdate) co_await NextFrame{};
    co_return co_await Content::GetDownloadSize(key);
}

Task<bool> DownloadAssetHandler::Download(int index, int total, std::string key) {
    // Progress can be reported after this component is gone, so the callback checks its reference
    // before raising the event.
    const std::function<void(float)> report = [self = Ref(this), index, total](float fraction) {
        if (self) self->OnDownloadProcress.Invoke(index, total, fraction);
    };
    const bool isDownloaded = co_await Content::DownloadDependencies(key, report);
    if (isDownloaded) {
        // Sent explicitly, so that listeners get a final 1 whatever fraction was reported last.
        report(1);
    } else {
        Log::Error(FailureText);
    }
    co_return isDownloaded;
}

void DownloadAssetHandler::ReportNothingToDownload(int index, int total, const std::string& key) {
    OnDownloadProcress.Invoke(index, total, 1);
    Log::Info(Format("No remote bundles to download for '{0}'.", key));
}

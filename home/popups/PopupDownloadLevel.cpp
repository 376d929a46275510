/*
 * Takes the player from a download offer through its progress to a result, by switching which
 * parts are visible. The result works out the reward from the number of levels that arrived and
 * credits it at once. Collecting only plays the coin flight: its first landing tells the counters,
 * and its end closes the popup.
 */
#include "home/popups/PopupDownloadLevel.h"

#include <algorithm>

#include "core/EventManager.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "platform/text.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/connectivity/CheckInternetManager.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/content/DownloadAssetHandler.h"
#include "shell/popups/UIManager.h"

void PopupDownloadLevel::Awake() {
    btnCollect->OnClick().RemoveAllListeners();
    btnCollect->OnClick().AddListener({this, &PopupDownloadLevel::OnCollectReward});
    btnDownload->OnClick().RemoveAllListeners();
    btnDownload->OnClick().AddListener({this, &PopupDownloadLevel::OnClickDownload});
}

void PopupDownloadLevel::OnEnable() {
    if (const auto downloads = DownloadAssetHandler::Ins()) {
        downloads->OnDownloadProcress.Add({this, &PopupDownloadLevel::OnDownloadProcress});
    }
}

// The instance is looked up and tested again, because the download handler may be gone by the time
// the popup is disabled.
void PopupDownloadLevel::OnDisable() {
    if (const auto downloads = DownloadAssetHandler::Ins()) {
        downloads->OnDownloadProcress.Remove({this, &PopupDownloadLevel::OnDownloadProcress});
    }
}

void PopupDownloadLevel::InitPopup(std::vector<ContentReference> references) {
    refs = std::move(references);
    isCollectClicked = false;
    const int count = static_cast<int>(refs.size());
    // Promises the reward for the whole pack; ShowResult replaces it with the amount for the
    // levels that arrived.
    SetReward(count);
    txtDes->SetText(Format("{0} more New Levels!", count));
    countLevelProgress->SetText(Format("{0}/{1}", 0, count));
    pecentProgress->SetText("0%");
    imgProgressBar->SetFillAmount(0);
    btnDownload->SetInteractable(true);
    ShowOnly({&btnClose->Object(), &btnDownload->Object()});
}

void PopupDownloadLevel::OnClickDownload() {
    if (!CheckInternetManager::Ins()->IsInternetAvailable()) {
        UIManager::Ins()->Open<PopupNoInternet>();
        return;
    }
    StartDownLoad(refs);
    btnDownload->SetInteractable(false);
}

void PopupDownloadLevel::StartDownLoad(const std::vector<ContentReference>& references) {
    // One download at a time: a second start is ignored until ShowResult clears the flag.
    if (isDownloading) return;
    isDownloading = true;
    ShowOnly({progressBar});
    // The download can outlast the popup, so the callback holds a checked reference instead of a
    // bare pointer.
    DownloadAssetHandler::Ins()->DownLoadListLevel(references, [self = Ref(this)](int successCount) {
        if (self) self->OnDownloadComplete(successCount);
    });
}

void PopupDownloadLevel::OnDownloadProcress(int current, int total, float progress) {
    countLevelProgress->SetText(Format("Downloading {0}/{1}", current, total));
    pecentProgress->SetText(std::to_string(static_cast<int>(progress * 100)));
    imgProgressBar->SetFillAmount(progress);
}

void PopupDownloadLevel::OnDownloadComplete(int successCount) {
    ShowResult(successCount);
    Log::Error("Download ALl Level");
}

void PopupDownloadLevel::InitLoadFailure(std::vector<ContentReference> references) {
    // Runs the normal setup first for its resets; the zero count then selects the failure line and
    // the OK button.
    InitPopup(std::move(references));
    ShowResult(0);
}

void PopupDownloadLevel::ShowResult(int successCount) {
    // At 20 coins a level, an offer of 3 levels shows 60; if only 2 arrive, this shows 40 and the
    // same 40 is credited below.
    SetReward(successCount);
    isDownloading = false;
    if (successCount > 0) {
        txtDes2->SetText(Format("{0} Levels Downloaded!", successCount));
        ShowOnly({&txtDes2->Object(), &btnCollect->Object()});
        GamePref::Ins().AddCoin(rewardCount, "home_popup_download_level", "free");
    } else {
        txtDes2->SetText("Please check your internet connection");
        ShowOnly({&txtDes2->Object(), &btnOk->Object()});
    }
}

void PopupDownloadLevel::OnCollectReward() {
    if (isCollectClicked) return;
    isCollectClicked = true;
    // Input stays blocked while the coins fly, and OnCoinStop must run to release it.
    UIManager::Ins()->EnableBlocker(true);
    coinParitcle->Play();
}

void PopupDownloadLevel::OnFirstCoinFinish() { EventManager::Ins().Raise(EventId::ChangeCoinCount); }

void PopupDownloadLevel::OnCoinStop() {
    UIManager::Ins()->EnableBlocker(false);
    Close();
}

bool PopupDownloadLevel::CheckInternet() const { return Reachability::IsReachable(); }

void PopupDownloadLevel::SetReward(int levelCount) {
    rewardCount = levelCount * GameConf::Ins().DownloadLevelReward;
    reward->SetText(std::to_string(rewardCount));
}

// Parts not named are switched off, so each caller states the full picture. The close button is
// named only by the offer, which keeps it hidden during the download. A new part must join the
// list in this loop, or its visibility will not change.
void PopupDownloadLevel::ShowOnly(std::initializer_list<SceneObject*> shown) {
    for (SceneObject* part : {&btnClose->Object(), &btnDownload->Object(), progressBar, &txtDes2->Object(),
                              &btnCollect->Object(), &btnOk->Object()}) {
        part->SetActive(std::ranges::find(shown, part) != shown.end());
    }
}

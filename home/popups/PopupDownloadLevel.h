#pragma once

#include <vector>

#include "platform/content.h"
#include "platform/particles.h"
#include "platform/ui.h"
#include "shell/popups/ChimingPopup.h"

// Offers a pack of levels, shows their download, and pays coins for each that arrived.
class PopupDownloadLevel final : public ChimingPopup {
public:
    // Set by the scene builder.
    Label* reward = nullptr;
    Label* txtDes = nullptr;   // the headline
    Label* txtDes2 = nullptr;  // the result line
    Label* countLevelProgress = nullptr;
    Label* pecentProgress = nullptr;
    SceneObject* progressBar = nullptr;
    Button* btnClose = nullptr;
    Button* btnDownload = nullptr;
    Button* btnCollect = nullptr;
    Button* btnOk = nullptr;
    Image* imgProgressBar = nullptr;
    UIParticleEffect* coinParitcle = nullptr;

    // Shows the offer. The opener calls it at once, with at least one level that needs its download.
    void InitPopup(std::vector<ContentReference> references);
    // From here to the result the player cannot close the popup.
    void StartDownLoad(const std::vector<ContentReference>& references);
    // `current` counts from 0, and `progress` is the fraction done of that level.
    void OnDownloadProcress(int current, int total, float progress);
    // Credits the coins at once; the counters learn of them when the first one lands.
    void OnDownloadComplete(int successCount);
    // Straight to the failure result, for a level whose room would not load.
    void InitLoadFailure(std::vector<ContentReference> references);
    void OnCollectReward();
    void OnFirstCoinFinish();
    void OnCoinStop();
    void OnClickClose() { Close(); }

    void ResetUI() {}
    bool CheckInternet() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickDownload();
    void SetReward(int levelCount);
    void ShowResult(int successCount);
    // Of the parts that differ between the offer, the download and its result.
    void ShowOnly(std::initializer_list<SceneObject*> shown);

    int rewardCount = 0;
    bool isDownloading = false;
    bool isCollectClicked = false;
    std::vector<ContentReference> refs;
};

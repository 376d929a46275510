/*
 * Runs the home screen: it shows the player's level, chooses between Play and Download, and plays
 * the animation of collected rewards. Init reads the level from GamePref and sets the two indexes
 * that the later steps rely on, so it comes before ResetPlayButton, OnClickPlay and the progress
 * bar. The play button and the click on it both ask MissingContent, so they judge by the same
 * rule. A click then leads to the no-internet popup, the download popup or the game scene.
 */
#include "home/CanvasHome.h"

#include <algorithm>

#include "core/EventManager.h"
#include "home/map/LevelTree.h"
#include "home/popups/PopupDownloadLevel.h"
#include "home/popups/PopupSettings.h"
#include "platform/text.h"
#include "play/level/LevelManager.h"
#include "play/screen/Progress.h"
#include "shell/Bootstrapper.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/connectivity/CheckInternetManager.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/content/Assets.h"
#include "shell/content/DownloadAssetHandler.h"
#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

namespace {

constexpr float PlayTransitionSpeed = 2.0f;

// Reward types other than coins and tickets raise nothing here.
void RaiseChangeOf(RewardType type) {
    if (type == RewardType::Coin) EventManager::Ins().Raise(EventId::ChangeCoinCount);
    if (type == RewardType::Ticket) EventManager::Ins().Raise(EventId::ChangeTicketCount);
}

}  // namespace

void CanvasHome::Awake() {
    SingletonCanvas::Awake();
    // A group set by the builder wins, then one on this object, and only then is one added to the
    // canvas. Show and IsActive use the group without a test.
    if (!canvasGroup) canvasGroup = Object().GetComponent<CanvasGroup>();
    if (!canvasGroup && canvas) canvasGroup = &canvas->Object().AddComponent<CanvasGroup>();
}

// Works through the canvas group alone, so the object stays active while hidden. The raycast flag
// doubles as the record of visibility that IsActive reads.
void CanvasHome::Show(bool isShown) {
    canvasGroup->SetBlocksRaycasts(isShown);
    canvasGroup->SetAlpha(isShown ? 1.0f : 0.0f);
}

bool CanvasHome::IsActive() const { return canvasGroup->BlocksRaycasts(); }

void CanvasHome::Init() {
    // The format is taken only once, because the next lines overwrite the label. Taken again on a
    // second Init, it would be the finished text with no place left for a number.
    if (levelFormat.empty()) levelFormat = levelText->Text();
    levelIndex = GamePref::Ins().LevelIndex;
    // The stored index starts at 0, so index 4 is shown as level 5.
    levelText->SetText(Format(levelFormat, levelIndex + 1));

    levelTreeTransform->Object().SetActive(true);
    homeTransform->Object().SetActive(true);
    levelTree->Init();
    background->SetEnabled(true);

    buttonDaily->Init();
    buttonSpin->Init();
    buttonDailyLogin->Init();
    profileHome->Init();

    // With 10 levels in the catalogue, level index 12 gives asset index 9, while index 3 stays 3.
    // It must be set before the two calls below, which both depend on it.
    assetIndex = std::min(levelIndex, Assets::Ins()->LevelCount() - 1);
    ResetPlayButton();
    ShowRoomProgress();
}

void CanvasHome::ResetPlayButton() {
    const bool needsDownload = !MissingContent().empty();
    downloadButton->Object().SetActive(needsDownload);
    playButton->Object().SetActive(!needsDownload);
}

void CanvasHome::OnClickPlay() {
    if (CheckInternetManager::Ins()->IsPlayHeld()) {
        UIManager::Ins()->Open<PopupNoInternet>();
        return;
    }
    // Stores the index as it is, not held to the catalogue, and does so even when the click ends
    // in a download offer.
    GamePref::Ins().SelectedIndex = levelIndex;
    if (auto missing = MissingContent(); !missing.empty()) {
        OfferDownload(std::move(missing));
        return;
    }
    LoadSceneManager::Ins()->Transition()->Close(PlayTransitionSpeed, [] { Bootstrapper::Ins()->Game(false); });
}

void CanvasHome::OnClickSettings() { UIManager::Ins()->Open<PopupSettings>(); }

void CanvasHome::CollectRewardAnimation(const RewardConfig& rewardConfig, Action onComplete) {
    CollectRewardAnimation(std::vector{rewardConfig}, std::move(onComplete));
}

void CanvasHome::CollectRewardAnimation(const std::vector<RewardConfig>& rewardConfigs, Action onComplete) {
    rewardAnimator->Init();
    for (const auto& [type, amount] : rewardConfigs) {
        // The type is copied into the callback, which may run after the list of rewards is gone.
        rewardAnimator->Add(static_cast<int>(type), amount, [type = type] { RaiseChangeOf(type); });
    }
    rewardAnimator->Play();
    rewardAnimator->OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void CanvasHome::ShowRoomProgress() {
    const LevelConfig* level = GameConf::Ins().FindLevelConfig(assetIndex);
    // A level without a config and a room never started both end as null here, and the bar is
    // hidden.
    const auto state = level ? GamePref::Ins().RoomStateDict.GetValueOrDefault(level->Id) : nullptr;
    const bool isUnfinished = state && state->CanContinue();
    progress->Object().SetActive(isUnfinished);
    if (!isUnfinished) return;
    const auto total = static_cast<float>(state->TotalStickerCount);
    // With 12 of 40 stickers stuck the bar stands at 0.3. A total of 0 shows an empty bar instead
    // of dividing by zero.
    progress->SetProgress(total > 0 ? static_cast<float>(state->TotalStuckCount) / total : 0.0f);
}

std::vector<ContentReference> CanvasHome::MissingContent() const {
    const auto downloads = DownloadAssetHandler::Ins();
    const auto missing = downloads->GetAssetReferencesNeedDownload(assetIndex);
    // Content missing for the held index is reported first. With 10 levels and level index 12,
    // entry 9 is checked, and only if it is complete does the wrapped room get its turn.
    if (!missing.empty() || levelIndex == assetIndex) return missing;
    // Past the catalogue an earlier room is played. After a change of the level order it may never have been fetched.
    return downloads->GetAssetReferencesNeedDownload(LevelManager::Ins()->WrapLevelIndex(levelIndex));
}

void CanvasHome::OfferDownload(std::vector<ContentReference> references) {
    const Ref<PopupDownloadLevel> popup = UIManager::Ins()->Open<PopupDownloadLevel>();
    popup->InitPopup(std::move(references));
    // The buttons are worked out again on close, whether or not the content arrived. The reference
    // is tested because the screen may be gone by then.
    popup->OnClose([self = Ref(this)] {
        if (self) self->ResetPlayButton();
    });
}

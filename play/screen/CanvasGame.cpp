/*
 * Drives the in-game screen through a level. Init resets it to the play state, OnComplete swaps
 * the play controls for the capture controls, and OnClickCapture leads through Flash to the win
 * popup. The way out is OnClickHome, then an interstitial if one is due, then BackHome, whose
 * transition is handed LeaveLevel. Awake has to settle the canvas group before Show(bool) or
 * IsActive is used.
 */
#include "play/screen/CanvasGame.h"

#include "core/DeferredCallExtensions.h"
#include "core/utils/GraphicExtensions.h"
#include "home/popups/PopupSettings.h"
#include "home/popups/PopupWin.h"
#include "platform/text.h"
#include "play/board/InputManager.h"
#include "play/level/LevelManager.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/Progress.h"
#include "play/screen/TakeScreenshot.h"
#include "play/sticker/StickerHighlighter.h"
#include "play/tutorial/Tutorial.h"
#include "services/ads/AdsManager.h"
#include "shell/Bootstrapper.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

namespace {

constexpr float CaptureControlsDelay = 1;
constexpr float FlashDelay = 0.5f;

void StartDragTutorialIfDue() {
    const GamePref& pref = GamePref::Ins();
    if (pref.IsDragTut && pref.SelectedIndex == 0) Tutorial::Ins()->StartDragTutorial();
}

// Input goes off first and Home comes last, once the tutorials, the level and the highlight have
// been stopped. StopHighlight is called without a sticker here, so it ends the hint whichever
// sticker holds it.
void LeaveLevel() {
    InputManager::Ins()->Enable(false);
    Tutorial::Ins()->StopDragTutorial();
    Tutorial::Ins()->StopZoomTutorial();
    LevelManager::Ins()->SetActive(false);
    StickerHighlighter::Ins()->StopHighlight();
    Bootstrapper::Ins()->Home();
}

}  // namespace

void CanvasGame::Awake() {
    SingletonCanvas::Awake();
    if (!canvasGroup) canvasGroup = Object().GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = &canvas->Object().AddComponent<CanvasGroup>();
}

// Alpha and raycast blocking change together because IsActive reads only the raycast flag.
void CanvasGame::Show(bool isShow) {
    canvasGroup->SetAlpha(isShow ? 1 : 0);
    canvasGroup->SetBlocksRaycasts(isShow);
    // A level fills the tray before it calls Init, and the tray that a review left inactive would not lay itself out.
    if (isShow) gameplayObj->SetActive(true);
}

void CanvasGame::Init() {
    const GamePref& pref = GamePref::Ins();
    ShowControls(false);
    // A level that was left just as it ended has its capture controls in, or on their way.
    StopAllRoutines();
    showCapture->Init();
    // The label holds the format only until the first SetText overwrites it, so the format is kept
    // once and reused by later levels. A SelectedIndex of 0 is shown as 1.
    if (!levelFormat) levelFormat = levelText->Text();
    levelText->SetText(Format(*levelFormat, pref.SelectedIndex + 1));
    buttonHint->Init();
    progress->Init();
    showAnimator->Init();
    showAnimator->Play(StartDragTutorialIfDue);
    // This goes by LevelIndex, not by the SelectedIndex in the label: with LevelIndex at 4,
    // choosing the first level again still shows these controls.
    for (SceneObject* control : firstLevelDisableObjects) control->SetActive(pref.LevelIndex > 0);
    isBackingHome = false;
}

void CanvasGame::Review() { ShowControls(true); }

void CanvasGame::ShowControls(bool isReview) {
    gameplayObj->SetActive(!isReview);
    reviewObj->SetActive(isReview);
    // Flash leaves its image active and opaque, so this is what uncovers the screen for the next
    // level or review.
    flashImage->Object().SetActive(false);
}

void CanvasGame::Show() { showAnimator->InitAndPlay(); }

void CanvasGame::Hide() { hideAnimator->InitAndPlay(); }

void CanvasGame::CheatHideUI() {
    // Each group flips by its own alpha, so a mixed set stays mixed: 1 and 0 become 0 and 1.
    for (CanvasGroup* group : cheatHideUIGroups) group->SetAlpha(group->Alpha() < 0.5f ? 1.0f : 0.0f);
}

void CanvasGame::OnComplete() {
    Hide();
    DeferredCallExtensions::Invoke(this, CaptureControlsDelay, [this] { showCapture->InitAndPlay(); });
}

// The photo is read at the end of this frame, and the flash starts half a second later, so the
// flash cannot be in it. The blocker stays on until the flash has finished fading in.
void CanvasGame::OnClickCapture() {
    AudioManager::Ins()->PlaySound(SoundType::ClickCamera);
    TakeScreenshot::Ins()->Capture();
    UIManager::Ins()->EnableBlocker(true);
    hideCapture->InitAndPlay();
    DeferredCallExtensions::Invoke(this, FlashDelay, [this] { Flash(); });
}

void CanvasGame::Flash() {
    AudioManager::Ins()->PlaySound(SoundType::Camera);
    // The alpha is cleared before the image is activated, or the opaque image of an earlier flash
    // could show for a moment.
    GraphicExtensions::SetAlpha(*flashImage, 0);
    flashImage->Object().SetActive(true);
    Tweens::Fade(*flashImage, 1, flashDuration).SetEase(flashEase).OnComplete([] {
        UIManager::Ins()->EnableBlocker(false);
        UIManager::Ins()->Open<PopupWin>();
    });
}

void CanvasGame::OnClickHome() {
    // Set before the level is told, so that whatever asks IsBackingHome during that call already
    // gets true.
    isBackingHome = true;
    LevelManager::Ins()->OnClickBackHome();
    AdsManager& ads = *AdsManager::Ins();
    ads.OnBackHome();
    if (ads.IsBackHomeInterstitial()) {
        ads.ResetInterstitialSessionData();
        ads.ShowInterstitial([] { Ins()->BackHome(); });
    } else {
        BackHome();
    }
}

void CanvasGame::OnClickSettings() { UIManager::Ins()->Open<PopupSettings>(); }

void CanvasGame::BackHome() { LoadSceneManager::Ins()->Transition()->Close(1, LeaveLevel); }

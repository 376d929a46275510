/*
 * Starts the whole game at a chosen point and steps it until a condition holds. Every start goes
 * through Launch, which hands the player record to the caller's preparation; the longer starts add
 * their own settings to that and then wait for a screen. The waits go through StepUntilOrThrow, so
 * a goal that is not reached ends in an exception with the logged errors.
 */
#include "tests/support/GameWorld.h"

#include <stdexcept>

#include "home/CanvasHome.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/popups/PopupDropBox.h"
#include "platform/remoteconfig.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "scenes/GameScenes.h"
#include "shell/Bootstrapper.h"
#include "shell/transitions/LoadSceneManager.h"

namespace {

// The limit of a single wait, not of a whole run: PlayToWin, for one, starts counting afresh with
// each wait.
constexpr int PatienceFrames = 3600;

// The home screen and the in-game screen share this scene, so callers also ask which canvas is
// active.
bool IsUncovered() {
    return LoadSceneManager::Ins()->CurrentSceneId() == SceneId::Game &&
           !LoadSceneManager::Ins()->Transition()->Object().ActiveSelf();
}

bool TakesInput(const Dravik::Toolkit::UIAnimator& animator) { return animator.canvasGroup->Interactable(); }

}  // namespace

GameWorld::GameWorld(int screenWidth, int screenHeight)
    : TestWorld(EngineOptions{.screenWidth = screenWidth, .screenHeight = screenHeight}) {}

void GameWorld::Launch(const Preparation& prepare) {
    // No app-open advert covers the screens under test, unless a test asks the remote configuration for one.
    TestRemoteConfig::Script().Values.emplace("app_open_config", "{}");
    StartGame();
    if (prepare) prepare(GamePref::Ins());
}

void GameWorld::Relaunch() {
    Quit();
    Restart();
    Launch();
}

void GameWorld::LaunchToHome(int levelIndex, const Preparation& prepare) {
    // The caller's preparation runs last, so it can override what is set here.
    Launch([&](GamePref& pref) {
        pref.LevelIndex = pref.SelectedIndex = levelIndex;
        pref.IsFirstAppOpen = pref.IsDragTut = pref.IsHintTut = false;
        // Today's login calendar has been offered, so that the home screen opens nothing by itself.
        HomeFeatures::DailyLogin::DailyLoginPref::Ins().IsTodaySuggested = true;
        if (prepare) prepare(pref);
    });
    StepUntilHome();
}

void GameWorld::LaunchToLevel(int levelIndex, const Preparation& prepare) {
    // Index 0 leaves the record as Launch finds it and expects the game to reach a playable level
    // by itself. Other indices go by way of the home screen.
    if (levelIndex == 0) {
        Launch(prepare);
        StepUntilPlayable();
    } else {
        LaunchToHome(levelIndex, prepare);
        OpenLevel(levelIndex);
    }
}

void GameWorld::OpenLevel(int levelIndex, bool isUpgrade) {
    // The callback below passes on only the upgrade flag, so the level has to be selected in the
    // record first.
    GamePref::Ins().SelectedIndex = levelIndex;
    UIManager::Ins()->CloseAll();
    LoadSceneManager::Ins()->Transition()->Close(1, [isUpgrade] { Bootstrapper::Ins()->Game(isUpgrade); });
    StepUntilPlayable();
}

void GameWorld::StepUntilPlayable() {
    StepUntilOrThrow("a playable level", [] {
        return IsUncovered() && CanvasGame::Ins()->IsActive() && TakesInput(*CanvasGame::Ins()->showAnimator);
    });
}

void GameWorld::StepUntilHome() {
    StepUntilOrThrow("the home screen", [] { return IsUncovered() && CanvasHome::Ins()->IsActive(); });
}

void GameWorld::StepUntilPopup(const std::type_info& type) {
    StepUntilOrThrow("a popup", [&] { return UIManager::Ins()->IsOpen(type); });
    // An open animation locks its popup only from the next frame on.
    Step();
    // The popup is already open, so this only fetches it. The cast throws std::bad_cast for a
    // popup that is not an AnimatedPopup, since only those have an animator to wait for.
    const auto& popup = dynamic_cast<const AnimatedPopup&>(*UIManager::Ins()->Open(type));
    StepUntilOrThrow("the end of a popup's opening", [&] { return TakesInput(*popup.openAnimator); });
}

void GameWorld::PlayToWin() {
    // Each turn places at most one sticker. When none can be placed, it waits for the win or a
    // popup, and a popup leads back to the top, where a drop box is closed. Any other popup has to
    // close by itself, or the wait for a free board throws.
    while (!LevelManager::Ins()->IsWin()) {
        if (UIManager::Ins()->IsOpen<PopupDropBox>()) UIManager::Ins()->Close<PopupDropBox>();
        StepUntilOrThrow("a free board", [] { return !UIManager::Ins()->IsAnyPopupOpen(); });
        if (player.PlaceNext()) continue;
        StepUntilOrThrow("the win", [] { return LevelManager::Ins()->IsWin() || UIManager::Ins()->IsAnyPopupOpen(); });
    }
}

void GameWorld::TakePhoto() {
    // The click aims at where the button is at that moment, so the group must have risen to its
    // place as well as be interactable.
    const CanvasGroup& controls = *CanvasGame::Ins()->showCapture->canvasGroup;
    StepUntilOrThrow("the capture button",
                     [&] { return controls.Interactable() && controls.GetRectTransform().AnchoredPosition().y > -1; });
    Pointer().ClickButton("ButtonCapture");
}

void GameWorld::StepUntilOrThrow(const std::string& goal, const std::function<bool()>& isReached) {
    if (StepUntil(isReached, PatienceFrames)) return;
    std::string message = "The game did not get to " + goal;
    for (const std::string& error : Logs().Errors()) message += "\n  " + error;
    throw std::runtime_error(message);
}

/*
 * Runs the switches between the home and game screens as routines. Home shows its screen after a
 * frame, uncovers it and then may offer the daily login. Game and Review show the game screen,
 * hand the level's load to a shared routine and uncover only when that load has finished. A load
 * that throws leads back through Home, with a popup about the level.
 */
#include "shell/Bootstrapper.h"

#include "home/CanvasHome.h"
#include "home/features/daily_login/ButtonDailyLogin.h"
#include "home/features/daily_login/DailyLoginManager.h"
#include "home/popups/PopupDownloadLevel.h"
#include "platform/log.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/content/Assets.h"
#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

using HomeFeatures::DailyLogin::DailyLoginManager;

namespace {

// The handle lets HomeRoutine wait for the opening to end; a loaded level does not wait for it.
RoutineHandle Uncover() { return LoadSceneManager::Ins()->Transition()->Open(); }

// The failure result of the level's download popup, so that a press that led nowhere is not left unexplained.
void TellLoadFailed(int levelIndex) {
    // The index is wrapped before the lookup, and a level that is not found gives the popup an
    // empty reference instead of a null dereference.
    const LevelData* level = Assets::Ins()->GetLevelData(LevelManager::Ins()->WrapLevelIndex(levelIndex));
    UIManager::Ins()->Open<PopupDownloadLevel>()->InitLoadFailure(
        {level ? level->RoomDataReference : ContentReference{}});
}

// Switches the level manager on as well, which the failure path in UncoverWhenLoadedRoutine
// undoes.
void ShowGameScreen() {
    CanvasHome::Ins()->Show(false);
    CanvasGame::Ins()->Show(true);
    LevelManager::Ins()->SetActive(true);
}

}  // namespace

void Bootstrapper::Start() {
    GamePref& pref = GamePref::Ins();
    if (pref.LevelIndex != 0) {
        Home();
        return;
    }
    // LevelIndex is 0 here, so a stored selection of another level cannot decide what Game loads.
    pref.SelectedIndex = pref.LevelIndex;
    Game();
}

void Bootstrapper::Home() {
    AudioManager::Ins()->PlayMusic(MusicType::Home);
    StartRoutine(HomeRoutine());
}

Routine Bootstrapper::HomeRoutine() {
    co_await NextFrame{};
    CanvasHome::Ins()->Show(true);
    CanvasHome::Ins()->Init();
    CanvasGame::Ins()->Show(false);
    // Waits for the transition to open, so the daily login is not offered over a covered screen.
    co_await Uncover();
    // Otherwise the level map asks, once it has stuck the cleared room on.
    if (!GamePref::Ins().IsLTSticking) CheckSuggest();
}

void Bootstrapper::Game(bool isUpgrade) {
    AudioManager::Ins()->PlayMusic(MusicType::Game);
    StartRoutine(GameRoutine(isUpgrade));
}

Routine Bootstrapper::GameRoutine(bool isUpgrade) {
    co_await NextFrame{};
    ShowGameScreen();
    co_await NextFrame{};
    // The selected index is read now and passed along, so a failure reports the level that was
    // asked for even if the selection changes during the load.
    StartRoutine(UncoverWhenLoadedRoutine(LevelManager::Ins()->LoadLevel(isUpgrade), GamePref::Ins().SelectedIndex));
}

void Bootstrapper::Review(int index) {
    AudioManager::Ins()->PlayMusic(MusicType::Game);
    ShowGameScreen();
    CanvasGame::Ins()->Review();
    StartRoutine(UncoverWhenLoadedRoutine(LevelManager::Ins()->Review(index), index));
}

// Takes the running load and the index to name if it fails. C++ forbids co_await inside a catch
// handler, so the way home is started there as a separate routine, not awaited.
Routine Bootstrapper::UncoverWhenLoadedRoutine(Task<> load, int levelIndex) {
    try {
        co_await load;
    } catch (...) {
        Log::Exception(std::current_exception());
        LevelManager::Ins()->SetActive(false);
        Home();
        // Opened before HomeRoutine gets past its first frame, so the daily login waits until this
        // popup is closed.
        TellLoadFailed(levelIndex);
        co_return;
    }
    Uncover();
}

void Bootstrapper::CheckSuggest() { StartRoutine(CheckSuggestRoutine()); }

Routine Bootstrapper::CheckSuggestRoutine() {
    while (UIManager::Ins()->IsAnyPopupOpen()) co_await NextFrame{};
    // Asked only after the wait, so the answer is current when the popup opens.
    if (!DailyLoginManager::Ins()->IsDailySuggest()) co_return;
    buttonDailyLogin->OpenPopup();
    DailyLoginManager::Ins()->OnDailySuggestComplete();
}

/*
 * Sets up sticker play directly, without going through the home screen, and loads rooms into it.
 * Both constructors and Relaunch end in BuildGame, which makes the objects that Load relies on.
 * Every way of loading ends in the Load that takes a shared room.
 */
#include "tests/support/PlayWorld.h"

#include "play/board/InputManager.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/CanvasGame.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "scenes/GameScene.h"
#include "scenes/LoadScene.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/content/Assets.h"
#include "shell/popups/UIManager.h"

namespace {

// Long enough for the room's entrance and for the tray's options to pop in.
constexpr double SettleSeconds = 1;

void BuildGame() {
    BuildManagers();
    UIManager::Ins()->Init();
    AudioManager::Ins()->Init();
    BuildLevelObjects();
    LevelManager::Ins()->SetActive(true);
}

}  // namespace

PlayWorld::PlayWorld(double delta) : TestWorld(delta) { BuildGame(); }

PlayWorld::PlayWorld(EngineOptions options) : TestWorld(std::move(options)) { BuildGame(); }

void PlayWorld::Load(RoomDataPtr room, bool isUpgrade) {
    // The calls on the room and the tray below take no arguments, so the level manager is given
    // the flag and the room data before them.
    LevelManager::Ins()->SetIsUpgrade(isUpgrade);
    LevelManager::Ins()->SetCurrentRoomData(std::move(room));
    Room::Ins()->Init();
    Room::Ins()->CheckUpgrade();
    StickerMenu::Ins()->Init();
    Room::Ins()->CheckRoomState();
    StickerMenu::Ins()->CheckRoomState();
    CanvasGame::Ins()->Init();
    InputManager::Ins()->Enable(true);
    StepSeconds(SettleSeconds);
}

void PlayWorld::Load(RoomData room, bool isUpgrade) { Load(std::make_shared<RoomData>(std::move(room)), isUpgrade); }

void PlayWorld::LoadLevel(int levelIndex) {
    GamePref::Ins().SelectedIndex = levelIndex;
    Load(Await(Assets::Ins()->GetRoomData(levelIndex)));
}

void PlayWorld::Relaunch() {
    Quit();
    Restart();
    BuildGame();
}

void PlayWorld::TakePremium() {
    // Gives the offers that follow the win time to open, so that CloseAll catches them before the
    // premium stage starts.
    StepSeconds(SettleSeconds);
    UIManager::Ins()->CloseAll();
    GetRoom().Premium();
    StepSeconds(SettleSeconds);
}

Room& PlayWorld::GetRoom() const { return *Room::Ins(); }

Sticker& PlayWorld::GetSticker(int id) const { return *GetRoom().Stickers().at(id); }

void PlayWorld::Place(int id) {
    // The shadow and the hint are put away before the sticker folds down. The wait then follows
    // the sticker's own state, not a fixed time.
    Sticker& sticker = GetSticker(id);
    sticker.HideShadow(true, &sticker);
    sticker.StopHint();
    sticker.Stick();
    StepUntil([&] { return sticker.IsStuck(); });
}

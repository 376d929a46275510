#include "tests/support/PlayWorld.h"

#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupRevive.h"
#include "play/board/InputManager.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tutorial/Tutorial.h"
#include "scenes/kit.h"
#include "scenes/play/InputManagerBuilder.h"
#include "scenes/play/RoomBuilder.h"
#include "scenes/play/TrayBuilder.h"
#include "scenes/shell/AudioManagerBuilder.h"
#include "scenes/shell/ShellBuilder.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/content/Assets.h"
#include "tests/support/SpawnDataManagers.h"

namespace {

constexpr Vector3 PlayCameraPosition{0, -1.6f, -10};
// Long enough for the room's entrance and for the tray's options to pop in.
constexpr double SettleSeconds = 1;

template <class T>
Prefab<T> BarePopup(std::string name) {
    return {name, [name](Transform* parent) -> T& { return Kit::AddPopupFrame(parent, {.Name = name}).AddPopup<T>(); }};
}

void SpawnManagers() {
    SpawnContentManagers();
    SpawnClockManagers();
    Transform& root = SceneObject::Create("Managers").GetTransform();
    BuildAudioManager(&root).Init();
    AddUIManager(root, {{BarePopup<PopupDropBox>("PopupDropBox"), BarePopup<PopupRevive>("PopupRevive")}}).Init();
}

void BuildGameScreen(Camera& camera) {
    Canvas& canvas = Kit::AddCameraCanvas(nullptr, "CanvasGame", Style::SortingOrder::GameScreen, &camera);
    auto& screen = canvas.Object().AddComponent<CanvasGame>();
    BuildStickerMenu(canvas.GetTransform());
    screen.tweezers = &BuildTweezers(canvas.GetTransform());
    screen.buttonHint = &Kit::AddRect(canvas, "ButtonHint").Object().AddComponent<ButtonHint>();

    screen.progress = &canvas.Object().AddComponent<Progress>();
    const auto bar = Kit::AddProgressBar(canvas, {0, Style::TopBarY}, screen.progress->progressBarWidth, Anchor::Top);
    screen.progress->progressText = &bar.Text;
    screen.progress->progressTransform = &bar.Fill.GetRectTransform();
}

void BuildGame() {
    SpawnManagers();
    const BuildScope scope;
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition(PlayCameraPosition);
    auto& level = SceneObject::Create("LevelManager").AddComponent<LevelManager>();
    level.holder = &BuildRoom(level.GetTransform()).Parent();
    BuildInputManager(camera, *level.holder);
    BuildGameScreen(camera);
    SceneObject::Create("Tutorial").AddComponent<Tutorial>();
}

}  // namespace

PlayWorld::PlayWorld(double delta) : TestWorld(delta) { BuildGame(); }

PlayWorld::PlayWorld(EngineOptions options) : TestWorld(std::move(options)) { BuildGame(); }

void PlayWorld::Load(RoomDataPtr room, bool isUpgrade) {
    LevelManager::Ins()->SetIsUpgrade(isUpgrade);
    LevelManager::Ins()->SetCurrentRoomData(std::move(room));
    Room::Ins()->Init();
    Room::Ins()->CheckUpgrade();
    StickerMenu::Ins()->Init();
    Room::Ins()->CheckRoomState();
    StickerMenu::Ins()->CheckRoomState();
    CanvasGame::Ins()->progress->Init();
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

Room& PlayWorld::GetRoom() const { return *Room::Ins(); }

Sticker& PlayWorld::GetSticker(int id) const { return *GetRoom().Stickers().at(id); }

void PlayWorld::Place(int id) {
    Sticker& sticker = GetSticker(id);
    sticker.HideShadow(true, &sticker);
    sticker.StopHint();
    sticker.Stick();
    StepUntil([&] { return sticker.IsStuck(); });
}

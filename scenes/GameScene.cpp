/*
 * Builds the level objects first and the home screen second, because the home screen needs the
 * camera that the level objects give back. The bootstrapper comes after both and receives the home
 * screen's daily login button. The bot manager is added last.
 */
#include "scenes/GameScene.h"

#include "home/CanvasHome.h"
#include "home/features/daily_login/ButtonDailyLogin.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/TakeScreenshot.h"
#include "scenes/devtools/AutoBotBuilder.h"
#include "scenes/home/HomeScreenBuilder.h"
#include "scenes/kit/Style.h"
#include "scenes/play/GameScreenBuilder.h"
#include "scenes/play/InputManagerBuilder.h"
#include "scenes/play/RoomBuilder.h"
#include "scenes/play/TutorialBuilder.h"
#include "shell/Bootstrapper.h"
#include "shell/CameraManager.h"

namespace {

constexpr float CameraZ = -10;

Camera& BuildCamera() {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetBackgroundColor(Style::Peach);
    auto& manager = camera.Object().AddComponent<CameraManager>();
    manager.mainCam = &camera;
    manager.cameraTransform = &camera.GetTransform();
    // The height is the camera manager's own initPosY, so the camera starts where the manager
    // expects it.
    manager.cameraTransform->SetPosition({0, manager.initPosY, CameraZ});
    return camera;
}

}  // namespace

void BuildGameScene() {
    const CanvasHome& home = BuildHomeScreen(BuildLevelObjects());
    SceneObject::Create("Bootstrapper").AddComponent<Bootstrapper>().buttonDailyLogin = home.buttonDailyLogin;
    BuildAutoBotManager();
}

Camera& BuildLevelObjects() {
    const BuildScope scope;
    Camera& camera = BuildCamera();
    auto& level = SceneObject::Create("LevelManager").AddComponent<LevelManager>();
    const Room& room = BuildRoom(level.GetTransform());
    // Set before BuildInputManager, which is given the object that this refers to.
    level.holder = &room.Parent();
    BuildScope::StartInactive(level.Object());

    BuildInputManager(camera, *level.holder);
    BuildGameScreen(camera);
    // The screenshot takes its box from the room, so the room has to be built by now.
    SceneObject::Create("TakeScreenshot").AddComponent<TakeScreenshot>().box = room.box;
    BuildTutorial(camera);
    return camera;
}

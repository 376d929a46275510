/*
 * Builds the first scene in two steps: the tree of managers under one persistent root, then the
 * camera and the loading screen. The managers come first because the Load component starts them
 * up.
 */
#include "scenes/LoadScene.h"

#include "core/PersistentRoot.h"
#include "devtools/cheat/CheatConsole.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "home/features/profile/ProfileManager.h"
#include "platform/render.h"
#include "platform/settings.h"
#include "scenes/AdServices.h"
#include "scenes/AddChild.h"
#include "scenes/DataManagers.h"
#include "scenes/FloatingRewardLayer.h"
#include "scenes/PopupTemplates.h"
#include "scenes/devtools/CheatConsoleBuilder.h"
#include "scenes/home/AvatarArt.h"
#include "scenes/shell/AudioManagerBuilder.h"
#include "scenes/shell/LoadingScreenBuilder.h"
#include "scenes/shell/ShellBuilder.h"
#include "services/AppReviewManager.h"
#include "shell/connectivity/CheckInternetManager.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/Load.h"

void BuildLoadScene() {
    BuildManagers();
    SceneObject::Create("Camera").AddComponent<Camera>();
    // The right side runs first, so the loading screen is built before the Load object exists.
    SceneObject::Create("Load").AddComponent<Load>().loadProgress = &BuildLoadingScreen();
}

void BuildManagers() {
    // Keeps the managers from starting while the tree is being built, so each can be given its
    // fields after AddComponent returns.
    const BuildScope scope;
    SceneObject& object = SceneObject::Create("Managers");
    Transform& root = object.GetTransform();
    object.AddComponent<PersistentRoot>();
    // Records go first, since the managers added below may read them.
    DataManagers::AddRecords(object);
    DataManagers::AddLevelContent(object);
    DataManagers::AddClock(object);
    AddChild<HomeFeatures::LuckySpin::SpinManager>(root, "SpinManager");
    AddChild<HomeFeatures::Profile::ProfileManager>(root, "ProfileManager").avatarConfig = AvatarArt();
    AddChild<GameManager>(root, "GameManager");
    AddChild<CheckInternetManager>(root, "CheckInternetManager");
    BuildAudioManager(&root);
    // The UI manager receives the whole set of popup templates here, before a popup can be asked
    // for.
    AddUIManager(root, PopupTemplates());
    AddLoadSceneManager(root);
    AddFloatingRewardLayer(root);
    AddAdServices(root);
    AddChild<AppReviewManager>(root, "AppReviewManager");
    // A developer's tool: a player's game carries no cheat button.
    if (Settings::GetBool(Dravik::Toolkit::CheatConsole::SettingKey)) BuildCheatConsole(root);
}

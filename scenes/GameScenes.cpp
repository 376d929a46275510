/*
 * Registers a builder for each scene id, then requests the load scene and runs that request before
 * returning.
 */
#include "scenes/GameScenes.h"

#include "platform/engine.h"
#include "scenes/GameScene.h"
#include "scenes/LoadScene.h"
#include "shell/transitions/SceneId.h"

void StartGame() {
    Scenes::Register(static_cast<int>(SceneId::Load), BuildLoadScene);
    Scenes::Register(static_cast<int>(SceneId::Game), BuildGameScene);
    Scenes::LoadSceneAsync(static_cast<int>(SceneId::Load));
    Scenes::RunPendingLoads();
}

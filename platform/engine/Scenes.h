#pragma once

#include <memory>

#include "platform/engine/Event.h"

enum class LoadSceneMode { Single, Additive };

// A scene load under way.
struct SceneLoad {
    static constexpr float ReadyProgress = 0.9f;

    int BuildIndex = 0;
    LoadSceneMode Mode = LoadSceneMode::Single;
    // While false the load waits at ReadyProgress.
    bool AllowSceneActivation = true;
    float Progress = 0.0f;
    bool IsDone = false;
    Event<> Completed;
};

// A scene is a builder function with a build index.
namespace Scenes {

void Register(int buildIndex, Action build);
// Loads at the end of this frame. An unknown index is logged, and its load ends without changing anything.
std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
// Raised with the build index once a scene's objects are awake.
Event<int>& SceneLoaded();
// The engine calls this last in every frame; a runner may call it once to have the first scene before the first frame.
void RunPendingLoads();

}  // namespace Scenes

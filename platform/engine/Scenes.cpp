/*
 * Keeps builders by index and a queue of requested loads, both in one table that lives as long as
 * the run. A request only joins the queue; RunPendingLoads later builds the scene, marks the
 * shared SceneLoad done and raises the events.
 */
#include "platform/engine/Scenes.h"

#include <map>
#include <utility>

#include "platform/engine/BuildScope.h"
#include "platform/engine/RunState.h"
#include "platform/engine/World.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Scenes {
namespace {

struct SceneTable {
    std::map<int, Action> builders;
    std::vector<std::shared_ptr<SceneLoad>> pending;
    Event<int> loaded;
};

void Activate(const SceneLoad& load) {
    const auto& builders = RunState<SceneTable>().builders;
    const auto builder = builders.find(load.BuildIndex);
    if (builder == builders.end()) {
        Log::Error(Format("No scene has the build index {0}", load.BuildIndex));
        return;
    }
    // The builder is looked up first, so an unknown index leaves the present scene standing.
    if (load.Mode == LoadSceneMode::Single) RunState<World>().UnloadScene();
    {
        // Closed before SceneLoaded is raised, so listeners find the objects awake.
        const BuildScope scope;
        builder->second();
    }
    SceneLoaded().Invoke(load.BuildIndex);
}

}  // namespace

void Register(int buildIndex, Action build) { RunState<SceneTable>().builders[buildIndex] = std::move(build); }

std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return RunState<SceneTable>().pending.emplace_back(std::make_shared<SceneLoad>(SceneLoad{buildIndex, mode}));
}

Event<int>& SceneLoaded() { return RunState<SceneTable>().loaded; }

void RunPendingLoads() {
    auto& pending = RunState<SceneTable>().pending;
    // The queue is emptied first, so a load requested by a builder or listener waits for the next
    // call.
    for (const auto& load : std::exchange(pending, {})) {
        if (!load->AllowSceneActivation) {
            load->Progress = SceneLoad::ReadyProgress;
            pending.push_back(load);
            continue;
        }
        Log::Guarded([&] { Activate(*load); });
        load->Progress = 1.0f;
        load->IsDone = true;
        Log::Guarded([&] { load->Completed.Invoke(); });
    }
}

}  // namespace Scenes

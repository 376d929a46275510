/*
 * Owns the objects and components of a run, calls their frame hooks and takes them apart again.
 * Destruction has two stages: a target is unlinked and marked at once, then FinishDestruction runs
 * the waiting hooks and frees what is marked. Until then, pointers to destroyed things still lead
 * to valid memory. Passes over the components go through one helper, which skips the destroyed and
 * those not yet awake.
 */
#include "platform/engine/World.h"

#include <utility>

#include "platform/log.h"

void World::Adopt(std::unique_ptr<SceneObject> object) { objects.push_back(std::move(object)); }

void World::Adopt(std::unique_ptr<Component> component) { components.push_back(std::move(component)); }

// By index, because a hook may add components. None is freed before the frame ends.
template <class Visit>
void World::ForEachComponent(Visit visit) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isAwake && !component.IsDestroyed()) Log::Guarded([&] { visit(component); });
    }
}

void World::RunStart() {
    ForEachComponent([](Component& component) {
        if (!component.isLive || component.isStarted) return;
        // Set before the call, so a Start that throws is not run again.
        component.isStarted = true;
        component.Start();
    });
}

void World::RunUpdate() {
    ForEachComponent([](Component& component) {
        // One added after this frame's RunStart waits here until the next RunStart.
        if (component.isLive && component.isStarted) component.Update();
    });
}

void World::RunLateUpdate() {
    ForEachComponent([](Component& component) {
        if (component.isLive && component.isStarted) component.LateUpdate();
    });
}

void World::NotifyPause(bool paused) {
    ForEachComponent([paused](Component& component) {
        if (component.Object().ActiveInHierarchy()) component.OnApplicationPause(paused);
    });
}

void World::NotifyQuit() {
    ForEachComponent([](Component& component) {
        if (component.Object().ActiveInHierarchy()) component.OnApplicationQuit();
    });
}

void World::Destroy(SceneObject& object, bool immediately) {
    if (object.IsDestroyed()) return;
    object.GetTransform().Unlink();
    std::vector<Component*> condemned;
    Condemn(object, condemned);
    Retire(condemned, immediately);
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    if (&component == &component.GetTransform()) {
        Log::Error("The transform of '" + component.Object().Name() + "' goes only with its object");
        return;
    }
    std::erase(component.Object().components, &component);
    component.MarkDestroyed();
    Retire({&component}, false);
}

void World::Condemn(SceneObject& object, std::vector<Component*>& condemned) {
    // Children come before their parent in the list, so their hooks run first. The activity flag
    // is cleared directly, without going through the activation hooks.
    for (const Transform* child : object.GetTransform().Children()) Condemn(child->Object(), condemned);
    object.MarkDestroyed();
    object.activeInHierarchy = false;
    for (Component* component : object.components) {
        component->MarkDestroyed();
        condemned.push_back(component);
    }
}

void World::Retire(const std::vector<Component*>& condemned, bool immediately) {
    hasGarbage = true;
    for (Component* component : condemned) component->StopAllRoutines();
    // What a hook destroys is finished at once. Queued instead, it would be freed at the end of
    // FinishDestruction with its pointer still waiting in awaitingHooks.
    if (immediately || isFinishing) {
        for (Component* component : condemned) component->FinishDestruction();
    } else {
        awaitingHooks.insert(awaitingHooks.end(), condemned.begin(), condemned.end());
    }
}

void World::FinishDestruction() {
    isFinishing = true;
    for (Component* component : std::exchange(awaitingHooks, {})) component->FinishDestruction();
    isFinishing = false;

    // Read after the hooks, so what they destroyed is freed in the same pass.
    if (!std::exchange(hasGarbage, false)) return;
    const auto isDestroyed = [](const auto& owned) { return owned->IsDestroyed(); };
    std::erase_if(components, isDestroyed);
    std::erase_if(objects, isDestroyed);
}

void World::UnloadScene() { DestroyRoots(false); }

// The hooks may make new roots, so the second step repeats until none is left.
void World::DestroyAll() {
    // The scene goes first, so that its hooks still find the managers that outlive it.
    DestroyRoots(false);
    while (!roots.empty()) DestroyRoots(true);
}

void World::DestroyRoots(bool includeSurvivors) {
    // Destroy unlinks each root from the list, so a copy is walked.
    for (const Transform* root : std::vector(roots)) {
        if (includeSurvivors || !root->Object().survivesLoads) Destroy(root->Object(), false);
    }
    FinishDestruction();
}

#pragma once

#include <memory>
#include <vector>

#include "platform/engine/SceneObject.h"

// Owns every object and component of the run and takes them through the frame. Private to the engine.
class World {
public:
    void Adopt(std::unique_ptr<SceneObject> object);
    void Adopt(std::unique_ptr<Component> component);
    std::vector<Transform*>& Roots() { return roots; }
    int ObjectCount() const { return static_cast<int>(objects.size()); }

    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void Destroy(SceneObject& object, bool immediately);
    void Destroy(Component& component);
    // Runs the hooks of everything destroyed in this frame, then frees it.
    void FinishDestruction();
    // Destroys, now, every root that is not marked to survive scene loads.
    void UnloadScene();
    void DestroyAll();

private:
    template <class Visit>
    void ForEachComponent(Visit visit);
    void Condemn(SceneObject& object, std::vector<Component*>& condemned);
    void Retire(const std::vector<Component*>& condemned, bool immediately);
    void DestroyRoots(bool includeSurvivors);

    std::vector<std::unique_ptr<SceneObject>> objects;
    // In creation order, which is the order of their updates.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Transform*> roots;
    std::vector<Component*> awaitingHooks;
    bool hasGarbage = false;
    bool isFinishing = false;
};

#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/tasks/Routine.h"

class RectTransform;
class SceneObject;
class Transform;

// A piece of behaviour or data on a scene object, made by SceneObject::AddComponent.
class Component : public Referable {
public:
    virtual ~Component() = default;

    // Not usable in a constructor; Awake is the place for set-up.
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    // Throws on an object that is not a UI object.
    RectTransform& GetRectTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Runs the routine up to its first wait. It stops for good when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    // Once, when the tree this component was built in is complete and before any Awake in it.
    virtual void OnValidate() {}
    // Once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, in the first start phase in which the component is active and enabled.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // At the end of the frame of Destroy, if Awake ran. Refs to the component are already empty.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Adds a copy of this component to the copy of its object. Needed only on objects that are copied live.
    virtual void Clone(SceneObject& copy) const;

private:
    friend class BuildScope;
    friend class SceneObject;
    friend class World;

    // Each runs its hook if it is due.
    void SyncAwake();
    void SyncEnabled();
    void FinishDestruction();

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool isBuilt = false;
    bool isAwake = false;
    // Between OnEnable and OnDisable.
    bool isLive = false;
    bool isStarted = false;
};

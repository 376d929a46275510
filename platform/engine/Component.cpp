/*
 * Runs a component's hooks and routines according to its state flags. SyncAwake and SyncEnabled
 * compare those flags with the object's state and call a hook only when one is due, so repeated
 * calls do no harm. FinishDestruction closes whatever was opened.
 */
#include "platform/engine/Component.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"
#include "platform/log.h"

Transform& Component::GetTransform() const { return object->GetTransform(); }

RectTransform& Component::GetRectTransform() const { return object->GetRectTransform(); }

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncEnabled();
}

bool Component::IsActiveAndEnabled() const { return enabled && !IsDestroyed() && object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !object->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object '" + object->Name() + "'");
        return {};
    }
    // Drops finished handles so that the list does not grow with every start.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, because its first step may already deactivate this object.
    const RoutineHandle handle = routines.emplace_back(routine.Handle());
    // `handle` is a copy, because the first step may start another routine and so move the list's
    // storage.
    routine.Start();
    return handle;
}

void Component::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Clone(SceneObject&) const {
    Log::Error(TypeName(typeid(*this)) + " on '" + object->Name() + "' cannot be copied");
}

void Component::SyncAwake() {
    if (isAwake || !isBuilt || IsDestroyed() || !object->ActiveInHierarchy()) return;
    // Set before the hook, so neither a nested call nor a failure makes Awake run twice.
    isAwake = true;
    Log::Guarded([this] { Awake(); });
}

void Component::SyncEnabled() {
    if (!isAwake || IsDestroyed() || isLive == IsActiveAndEnabled()) return;
    // Flipped first, so an OnEnable that disables its own component gets its OnDisable from the
    // nested call.
    isLive = !isLive;
    Log::Guarded([this] { isLive ? OnEnable() : OnDisable(); });
}

void Component::FinishDestruction() {
    // A component that never woke gets neither hook, and a second call does nothing.
    if (std::exchange(isLive, false)) Log::Guarded([this] { OnDisable(); });
    if (std::exchange(isAwake, false)) Log::Guarded([this] { OnDestroy(); });
}

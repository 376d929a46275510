/*
 * Runs delayed tasks that have no component of their own by starting them on one shared host,
 * which outlives scene loads.
 */
#include "core/Scheduler.h"

#include "core/DeferredCallExtensions.h"

namespace Scheduler {
namespace {

class ComponentHook final : public Component {};

Ref<ComponentHook>& Hook() { return RunState<Ref<ComponentHook>>(); }

// The host is made only once there is a task for it.
Component* HostFor(const Action& task) {
    if (task && !Hook()) {
        Hook() = &SceneObject::Create("Scheduler").AddComponent<ComponentHook>();
        DontDestroyOnLoad(Hook()->Object());
    }
    // Null when there is neither a task nor a host yet; the call then yields an empty handle.
    return Hook().Get();
}

}  // namespace

// The task is copied, since a move could empty it before HostFor checks it: argument order is
// unspecified.
RoutineHandle DoTask(float delay, Action task) { return DeferredCallExtensions::Invoke(HostFor(task), delay, task); }

RoutineHandle DoTaskNextFrame(Action task) { return DeferredCallExtensions::InvokeNextFrame(HostFor(task), task); }

RoutineHandle DoTaskEndOfFrame(Action task) { return DeferredCallExtensions::InvokeEndOfFrame(HostFor(task), task); }

void CancelTask(const RoutineHandle& routine) { DeferredCallExtensions::Cancel(Hook().Get(), routine); }

void CancelAllTasks() {
    if (Hook()) Hook()->StopAllRoutines();
}

}  // namespace Scheduler

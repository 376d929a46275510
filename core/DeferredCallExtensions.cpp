/*
 * Turns each delayed call into a coroutine on the given component. The public functions choose a
 * wait and a repeat count, InvokeAfter turns down unusable arguments, and InvokeRoutine awaits and
 * then runs the action through TryInvoke.
 */
#include "core/DeferredCallExtensions.h"

#include "core/WaitFor.h"

namespace DeferredCallExtensions {
namespace {

bool Exists(const Component* component) { return component && !component->IsDestroyed(); }

// The action is taken by value because the coroutine outlives its caller, where a reference would
// dangle.
Routine InvokeRoutine(const Wait* wait, int times, Action action) {
    for (int i = 0; i < times; ++i) co_await wait;
    TryInvoke(action);
}

RoutineHandle InvokeAfter(Component* component, const Wait* wait, int times, Action action) {
    if (!action || !Exists(component) || times <= 0) return {};
    return component->StartRoutine(InvokeRoutine(wait, times, std::move(action)));
}

}  // namespace

RoutineHandle Invoke(Component* component, float delay, Action action) {
    return InvokeAfter(component, WaitFor::Seconds(delay), 1, std::move(action));
}

RoutineHandle InvokeNextFrame(Component* component, Action action) {
    return InvokeAfterFrames(component, 1, std::move(action));
}

RoutineHandle InvokeAfterFrames(Component* component, int frameCount, Action action) {
    // A null wait lasts one frame, so a frameCount of 3 awaits it three times.
    const Wait* oneFrame = nullptr;
    return InvokeAfter(component, oneFrame, frameCount, std::move(action));
}

RoutineHandle InvokeEndOfFrame(Component* component, Action action) {
    return InvokeAfter(component, WaitFor::EndOfFrame(), 1, std::move(action));
}

void Cancel(Component* component, const RoutineHandle& routine) {
    if (Exists(component)) component->StopRoutine(routine);
}

void TryInvoke(const Action& action) {
    if (action) Log::Guarded(action);
}

}  // namespace DeferredCallExtensions

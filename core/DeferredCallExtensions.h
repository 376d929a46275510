#pragma once

#include "platform/engine.h"

// Runs an action later on a component; it never runs if that object is deactivated or destroyed first.
// Without an action or a component nothing starts and the handle is empty.
namespace DeferredCallExtensions {

// After delay scaled seconds, and never in the calling frame.
RoutineHandle Invoke(Component* component, float delay, Action action);
RoutineHandle InvokeNextFrame(Component* component, Action action);
// Starts nothing for a frameCount of 0 or less.
RoutineHandle InvokeAfterFrames(Component* component, int frameCount, Action action);
// After this frame's drawing.
RoutineHandle InvokeEndOfFrame(Component* component, Action action);
void Cancel(Component* component, const RoutineHandle& routine);
// Runs the action now, if there is one; a failure is logged and goes no further.
void TryInvoke(const Action& action);

}  // namespace DeferredCallExtensions

#pragma once

#include "platform/engine.h"

// Deferred calls that belong to no component and outlive scene loads. An empty task starts nothing.
namespace Scheduler {

RoutineHandle DoTask(float delay, Action task);
RoutineHandle DoTaskNextFrame(Action task);
RoutineHandle DoTaskEndOfFrame(Action task);
void CancelTask(const RoutineHandle& routine);
void CancelAllTasks();

}  // namespace Scheduler

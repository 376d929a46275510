#pragma once

#include <memory>
#include <vector>

#include "platform/tasks/Coroutine.h"

// Keeps every suspended routine and task and resumes them in the order they first waited. Private to the engine.
class CoroutineScheduler {
public:
    void Add(std::shared_ptr<Coroutine> coroutine);
    // Resumes those due at this point, then those that waited for any of them to end.
    void ResumeDue(WakePoint point);
    void StopAll();

private:
    bool Pass(WakePoint point);

    std::vector<std::shared_ptr<Coroutine>> suspended;
};

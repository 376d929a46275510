#include "platform/tasks/CoroutineScheduler.h"

#include <utility>

void CoroutineScheduler::Add(std::shared_ptr<Coroutine> coroutine) { suspended.push_back(std::move(coroutine)); }

void CoroutineScheduler::ResumeDue(WakePoint point) {
    Pass(point);
    while (Pass(WakePoint::Join)) continue;
    std::erase_if(suspended, [](const auto& coroutine) { return coroutine->HasEnded(); });
}

void CoroutineScheduler::StopAll() {
    for (const auto& coroutine : std::exchange(suspended, {})) coroutine->Stop();
}

bool CoroutineScheduler::Pass(WakePoint point) {
    bool resumedAny = false;
    // By index and only as far as the list went, because a step may start more.
    for (size_t i = 0, count = suspended.size(); i < count; ++i) resumedAny |= suspended[i]->ResumeIfDue(point);
    return resumedAny;
}

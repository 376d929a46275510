#include "platform/tasks/Coroutine.h"

#include <utility>

#include "platform/engine/RunState.h"
#include "platform/engine/Time.h"
#include "platform/log.h"
#include "platform/tasks/CoroutineScheduler.h"

Coroutine::~Coroutine() {
    End();
    if (failure) Log::Exception(failure);
}

void Coroutine::Start() {
    if (std::exchange(isStarted, true) || HasEnded()) return;
    Resume();
    if (!HasEnded()) RunState<CoroutineScheduler>().Add(shared_from_this());
}

void Coroutine::Stop() {
    isStopping = true;
    if (!isRunning) End();
}

void Coroutine::SuspendUntil(Wake next) {
    wake = std::move(next);
    suspendedInFrame = Time::FrameCount();
}

bool Coroutine::ResumeIfDue(WakePoint point) {
    if (HasEnded() || isRunning || wake.point != point) return false;
    if (point == WakePoint::AfterUpdate && suspendedInFrame == Time::FrameCount()) return false;

    // The condition lives in the frame's care too: it may stop this very coroutine, or fail.
    bool isDue = true;
    isRunning = true;
    try {
        isDue = !wake.isDue || wake.isDue();
    } catch (...) {
        Fail(false);
        isStopping = true;
    }
    isRunning = false;

    if (isStopping) {
        End();
    } else if (isDue) {
        Resume();
    }
    return isDue;
}

void Coroutine::Fail(bool canBeAwaited) {
    if (canBeAwaited) {
        failure = std::current_exception();
    } else {
        Log::Exception(std::current_exception());
    }
}

void Coroutine::RethrowFailure() {
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void Coroutine::Resume() {
    wake = {};
    isRunning = true;
    frame.resume();
    isRunning = false;
    if (isStopping || frame.done()) End();
}

void Coroutine::End() {
    wake = {};
    if (frame) std::exchange(frame, nullptr).destroy();
}

Wake JoinWake(std::shared_ptr<const Coroutine> awaited) {
    return {WakePoint::Join, [awaited = std::move(awaited)] { return awaited->HasEnded(); }};
}

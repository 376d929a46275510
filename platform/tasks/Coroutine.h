#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "platform/tasks/Wait.h"

// One routine or task: owns the coroutine frame and knows what it waits for.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    explicit Coroutine(std::coroutine_handle<> frame) : frame(frame) {}
    Coroutine(const Coroutine&) = delete;
    // Logs a failure that no awaiter took.
    ~Coroutine();

    bool HasEnded() const { return !frame; }
    // Runs to the first wait; does nothing a second time.
    void Start();
    // Ends it where it waits. One that is running first finishes its step.
    void Stop();
    // What the step that is running waits for next.
    void SuspendUntil(Wake next);
    // Resumes it if it waits at this point and is due; tells whether it did.
    bool ResumeIfDue(WakePoint point);

    // Keeps the exception in flight for the awaiter, or logs it when there can be none.
    void Fail(bool canBeAwaited);
    void RethrowFailure();

private:
    void Resume();
    void End();

    std::coroutine_handle<> frame;
    Wake wake;
    std::exception_ptr failure;
    int suspendedInFrame = 0;
    bool isStarted = false;
    bool isRunning = false;
    bool isStopping = false;
};

// What the promises of routines and tasks share: a lazy start, and the things they can await.
class CoroutinePromise {
public:
    // Refers to the wait, which lives as long as the co_await expression.
    struct WaitAwaiter {
        Coroutine& waiting;
        const Wait* wait;

        bool await_ready() const { return wait && wait->IsOver(); }
        void await_suspend(std::coroutine_handle<>) const { waiting.SuspendUntil(wait ? wait->Begin() : Wake{}); }
        void await_resume() const {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }

    WaitAwaiter await_transform(const Wait& wait) const { return {*coroutine, &wait}; }
    // An empty wait is one frame.
    WaitAwaiter await_transform(const Wait* wait) const { return {*coroutine, wait}; }
    template <class AnyTask>
    auto await_transform(const AnyTask& task) const -> decltype(task.AwaitedBy(std::declval<Coroutine&>())) {
        return task.AwaitedBy(*coroutine);
    }

protected:
    Coroutine* coroutine = nullptr;
};

// The wake of a coroutine that waits for another to end.
Wake JoinWake(std::shared_ptr<const Coroutine> awaited);

#pragma once

#include <memory>

#include "platform/tasks/Coroutine.h"

// Names a started routine. Awaiting it resumes when the routine ends or is stopped; an empty one is over already.
class RoutineHandle final : public Wait {
public:
    RoutineHandle() = default;

    // Whether a routine was started; it may have ended since.
    explicit operator bool() const { return coroutine != nullptr; }
    bool IsRunning() const { return coroutine && !coroutine->HasEnded(); }
    bool IsOver() const override { return !IsRunning(); }
    Wake Begin() const override { return JoinWake(coroutine); }

private:
    friend class Component;
    friend class Routine;

    explicit RoutineHandle(std::shared_ptr<Coroutine> coroutine) : coroutine(std::move(coroutine)) {}
    void Stop() const;

    std::shared_ptr<Coroutine> coroutine;
};

// A frame-stepped coroutine that does nothing until a component starts it. What escapes it is logged.
class [[nodiscard]] Routine {
public:
    struct promise_type : CoroutinePromise {
        Routine get_return_object();
        void return_void() const {}
        void unhandled_exception() const { coroutine->Fail(false); }
    };

private:
    friend class Component;

    explicit Routine(std::shared_ptr<Coroutine> coroutine) : coroutine(std::move(coroutine)) {}
    RoutineHandle Handle() const { return RoutineHandle(coroutine); }
    void Start() const { coroutine->Start(); }

    std::shared_ptr<Coroutine> coroutine;
};

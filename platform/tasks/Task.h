#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/tasks/Coroutine.h"

// A task's coroutine with the value it returned, which outlives the frame.
template <class T>
struct TaskState : Coroutine {
    using Coroutine::Coroutine;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
};

template <class T>
struct TaskPromise : CoroutinePromise {
    void return_value(T value) { static_cast<TaskState<T>*>(coroutine)->result = std::move(value); }
};

template <>
struct TaskPromise<void> : CoroutinePromise {
    void return_void() { static_cast<TaskState<void>*>(coroutine)->result = true; }
};

// An asynchronous operation bound to no object. It starts when it is awaited or forgotten, and then runs to its end
// even if its awaiter stops. What escapes it travels to the awaiter, or is logged when there is none.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskPromise<T> {
        Task get_return_object() {
            auto made = std::make_shared<TaskState<T>>(std::coroutine_handle<promise_type>::from_promise(*this));
            this->coroutine = made.get();
            return Task(std::move(made));
        }
        void unhandled_exception() const { this->coroutine->Fail(true); }
    };

    // Refers to the task, which lives as long as the co_await expression.
    struct Awaiter {
        Coroutine& waiting;
        const Task& task;

        bool await_ready() const {
            task.Forget();
            return task.IsDone();
        }
        void await_suspend(std::coroutine_handle<>) const { waiting.SuspendUntil(JoinWake(task.state)); }
        T await_resume() const { return task.Result(); }
    };

    // Starts it without waiting.
    void Forget() const { state->Start(); }
    bool IsDone() const { return state->HasEnded(); }
    // The returned value; throws what escaped the task, or when it has not returned.
    T Result() const {
        state->RethrowFailure();
        if (!state->result) throw std::runtime_error("The task has not returned");
        if constexpr (!std::is_void_v<T>) return *state->result;
    }
    Awaiter AwaitedBy(Coroutine& waiting) const { return {waiting, *this}; }

private:
    explicit Task(std::shared_ptr<TaskState<T>> state) : state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> state;
};

#include "platform/tasks/Routine.h"

void RoutineHandle::Stop() const {
    if (coroutine) coroutine->Stop();
}

Routine Routine::promise_type::get_return_object() {
    auto made = std::make_shared<Coroutine>(std::coroutine_handle<promise_type>::from_promise(*this));
    coroutine = made.get();
    return Routine(std::move(made));
}

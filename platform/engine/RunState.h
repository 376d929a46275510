#pragma once

#include <functional>

// Keeps the clean-ups of the run's state. The engine runs them, newest first, when it ends.
namespace RunStates {
void AtEnd(std::function<void()> cleanUp);
void EndAll();
}  // namespace RunStates

template <class T>
inline T* runStateInstance = nullptr;

// The one T of this run: made on first use and destroyed with the engine, so the next run starts clean.
template <class T>
T& RunState() {
    if (!runStateInstance<T>) {
        runStateInstance<T> = new T();
        RunStates::AtEnd([] {
            delete runStateInstance<T>;
            runStateInstance<T> = nullptr;
        });
    }
    return *runStateInstance<T>;
}

template <class T>
bool HasRunState() {
    return runStateInstance<T> != nullptr;
}

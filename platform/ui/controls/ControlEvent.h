#pragma once

#include "platform/engine.h"

// A control's event. What the scene builder binds stays for good; listeners come and go, and run after it.
template <typename... Args>
class ControlEvent {
public:
    void Bind(Delegate<Args...> handler) { bound.Add(std::move(handler)); }
    void AddListener(Delegate<Args...> listener) { listeners.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners.Clear(); }

    void Invoke(Args... args) const {
        // A listener that a bound handler adds is not part of this round.
        const Event<Args...> current = listeners;
        bound.Invoke(args...);
        current.Invoke(args...);
    }

private:
    Event<Args...> bound;
    Event<Args...> listeners;
};

#pragma once

#include "platform/engine.h"

// A control's event. What the scene builder binds stays for good; listeners come and go, and run after it.
template <typename... Args>
class ControlEvent {
public:
    void Bind(Delegate<Args...> handler);
    void AddListener(Delegate<Args...> listener);
    void RemoveListener(const Delegate<Args...>& listener);
    void RemoveAllListeners();
    void Invoke(Args... args);
};

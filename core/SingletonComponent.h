#pragma once

#include "platform/engine.h"

// Base of a component of which one is wanted: the first to wake registers, and a later one removes its own object.
// A subclass that overrides Awake calls this one first.
template <class T>
class SingletonComponent : public Component {
public:
    // Empty until the component wakes and again once it is destroyed; nothing creates it on demand.
    static Ref<T> Ins() { return RunState<Registration>().instance; }

protected:
    void Awake() override {
        Ref<T>& instance = RunState<Registration>().instance;
        if (!instance) {
            instance = static_cast<T*>(this);
        } else if (instance.Get() != this) {
            ::Destroy(Object());
        }
    }

private:
    struct Registration {
        Ref<T> instance;
    };
};

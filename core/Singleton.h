#pragma once

#include "platform/engine.h"

// Base of a plain object that is built on first use and lives for the whole run.
template <class T>
class Singleton {
public:
    static T& Ins() { return RunState<T>(); }
    static bool HasIns() { return HasRunState<T>(); }
};

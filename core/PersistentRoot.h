#pragma once

#include "platform/engine.h"

// Keeps its object, with all its children, alive across scene loads.
class PersistentRoot final : public Component {
protected:
    void Awake() override { DontDestroyOnLoad(Object()); }
};

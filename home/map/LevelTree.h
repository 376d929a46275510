#pragma once

#include "platform/engine.h"

// The level map of the home screen. It shows and does nothing yet.
class LevelTree final : public Component {
public:
    void Init() {}
};

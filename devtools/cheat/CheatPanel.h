#pragma once

#include "platform/engine.h"

namespace Dravik::Toolkit {

class CheatConsole;

// The panel of cheat buttons.
class CheatPanel final : public Component {
public:
    // Set by the scene builder.
    CheatConsole* cheatConsole = nullptr;

    void OnClickClose();
};

}  // namespace Dravik::Toolkit

#pragma once

#include "devtools/cheat/CheatAction.h"

class Dropdown;

// Advances the chosen daily quest by its whole target.
class CheatQuest final : public Dravik::Toolkit::CheatAction {
public:
    // Set by the scene builder: one option per quest type, in value order.
    Dropdown* dropdown = nullptr;

    void Execute() override;
};

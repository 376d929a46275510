#pragma once

#include "devtools/cheat/CheatAction.h"

// Hides the in-game controls, for a clean picture of the board, and brings them back.
class CheatHideUI final : public Dravik::Toolkit::CheatAction {
public:
    void Execute() override;
};

#pragma once

#include "devtools/cheat/CheatAction.h"

// Ends the level as finished, without the win's offers and reports.
class CheatCompleteLevel final : public Dravik::Toolkit::CheatAction {
public:
    void Execute() override;
};

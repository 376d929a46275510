#pragma once

#include "devtools/cheat/CheatAction.h"

// Finishes the current stage at once.
class CheatCompleteStage final : public Dravik::Toolkit::CheatAction {
public:
    void Execute() override;
};

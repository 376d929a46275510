#pragma once

#include "devtools/cheat/CheatAction.h"

// Makes the lucky spin that levels earn ready.
class CheatSpin final : public Dravik::Toolkit::CheatAction {
public:
    void Execute() override;
};

#pragma once

#include "devtools/cheat/CheatAction.h"

class Label;

// Flips the game manager's timer flag.
class CheatTimer final : public Dravik::Toolkit::CheatAction {
public:
    // Set by the scene builder.
    Label* text = nullptr;

    void Init() override;
    void Execute() override;

private:
    void UpdateLabel() const;
};

#pragma once

#include "devtools/cheat/CheatAction.h"
#include "shell/GamePref.h"

class InputField;

// Plays the level of the typed number, as far ahead or back as the player likes.
class CheatLevel final : public Dravik::Toolkit::CheatAction {
public:
    static constexpr int HighestLevel = GamePref::MaxLevelIndex + 1;

    // Set by the scene builder.
    InputField* inputField = nullptr;

    void Init() override;
    void Execute() override;
};

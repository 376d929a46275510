#pragma once

#include "devtools/cheat/CheatAction.h"

class InputField;

// Plays the level of the typed number, as far ahead or back as the player likes.
class CheatLevel final : public Dravik::Toolkit::CheatAction {
public:
    // Levels past this would overflow where the map and the labels count on from it.
    static constexpr int HighestLevel = 1'000'000;

    // Set by the scene builder.
    InputField* inputField = nullptr;

    void Init() override;
    void Execute() override;
};

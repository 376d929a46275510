#pragma once

#include "devtools/cheat/CheatAction.h"

class InputField;

// Sets the hint count to the typed number.
class CheatHint final : public Dravik::Toolkit::CheatAction {
public:
    static constexpr const char* DefaultText = "1000";

    // Set by the scene builder.
    InputField* inputField = nullptr;

    void Init() override;
    void Execute() override;
};

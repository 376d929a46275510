#pragma once

#include "platform/engine.h"

namespace Dravik::Toolkit {

class CheatButton;

// The developer's console: a floating button over every screen that opens the panel of cheats.
class CheatConsole final : public Component {
public:
    static constexpr const char* SettingKey = "cheat.console";

    // Set by the scene builder.
    bool isHideButton = false;
    CheatButton* cheatButton = nullptr;
    SceneObject* cheatPanel = nullptr;

    // The floating button fades out when idle.
    bool IsHideButton() const { return isHideButton; }
    void OpenCheatPanel();
    void CloseCheatPanel();

protected:
    void Awake() override;
};

}  // namespace Dravik::Toolkit

#pragma once

#include "platform/engine.h"
#include "platform/input.h"

class AutoBot;
class AutoBotOverlay;

// Creates the automatic player and switches it on and off.
class AutoBotManager final : public Component {
public:
    // Set by the scene builder.
    bool enableBotOnStart = true;
    KeyCode toggleBotKey = KeyCode::F12;
    Prefab<AutoBotOverlay> overlayTemplate;

    void InitializeBot();
    void ToggleBot();
    void EnableBot(bool enable);

    // Empty until the bot has been created.
    Ref<AutoBot> Bot() const { return autoBot; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<AutoBot> autoBot;
    Ref<SceneObject> botObject;
};

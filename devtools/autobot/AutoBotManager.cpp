/*
 * Creates at most one bot object under this component's transform, at start or on the first toggle
 * or enable, and afterwards switches that object active or inactive. Creation goes through
 * InitializeBot, whose early return keeps a second bot from appearing.
 */
#include "devtools/autobot/AutoBotManager.h"

#include "devtools/autobot/AutoBot.h"
#include "platform/log.h"

void AutoBotManager::Start() {
    if (enableBotOnStart) InitializeBot();
}

void AutoBotManager::Update() {
    if (Input::GetKeyDown(toggleBotKey)) ToggleBot();
}

void AutoBotManager::InitializeBot() {
    if (botObject) return;
    botObject = &SceneObject::Create("AutoBot", &GetTransform());
    autoBot = &botObject->AddComponent<AutoBot>(overlayTemplate);
    Log::Info("AutoBot initialized! Press F1 to toggle panel, F2 for next sticker, F3 for auto-play");
}

void AutoBotManager::ToggleBot() {
    // The first toggle only creates the bot; falling through to the flip would switch it straight
    // off again.
    if (!botObject) return InitializeBot();
    botObject->SetActive(!botObject->ActiveSelf());
    Log::Info(botObject->ActiveSelf() ? "AutoBot enabled" : "AutoBot disabled");
}

void AutoBotManager::EnableBot(bool enable) {
    if (botObject) {
        botObject->SetActive(enable);
    } else if (enable) {
        InitializeBot();
    }
}

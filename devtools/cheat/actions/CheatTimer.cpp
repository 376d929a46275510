/*
 * Flips a flag that lives in the game manager, and rereads it for the label on each Init and each
 * flip.
 */
#include "devtools/cheat/actions/CheatTimer.h"

#include "platform/ui.h"
#include "shell/startup/GameManager.h"

void CheatTimer::Init() { UpdateLabel(); }

void CheatTimer::Execute() {
    // Must be a reference: a copy would flip only here.
    bool& flag = GameManager::Ins()->IsCheatTimer;
    flag = !flag;
    UpdateLabel();
}

void CheatTimer::UpdateLabel() const {
    text->SetText(std::string("Cheat Time: ") + (GameManager::Ins()->IsCheatTimer ? "On" : "Off"));
}

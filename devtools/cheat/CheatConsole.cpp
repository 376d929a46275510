/*
 * Shows and hides the cheat panel and outlives scene changes; closing also shows a fading button
 * again before it fades anew.
 */
#include "devtools/cheat/CheatConsole.h"

#include "devtools/cheat/CheatButton.h"

namespace Dravik::Toolkit {

void CheatConsole::Awake() { DontDestroyOnLoad(Object()); }

void CheatConsole::OpenCheatPanel() { cheatPanel->SetActive(true); }

void CheatConsole::CloseCheatPanel() {
    cheatPanel->SetActive(false);
    if (isHideButton) cheatButton->ShowButtonTemporarily();
}

}  // namespace Dravik::Toolkit

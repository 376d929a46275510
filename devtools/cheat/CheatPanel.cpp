/*
 * Passes the close click to the console, which owns the panel's visibility.
 */
#include "devtools/cheat/CheatPanel.h"

#include "devtools/cheat/CheatConsole.h"

namespace Dravik::Toolkit {

void CheatPanel::OnClickClose() { cheatConsole->CloseCheatPanel(); }

}  // namespace Dravik::Toolkit

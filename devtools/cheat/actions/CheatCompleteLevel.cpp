/*
 * Hands the request to the level manager, which must exist when the button is pressed.
 */
#include "devtools/cheat/actions/CheatCompleteLevel.h"

#include "play/level/LevelManager.h"

void CheatCompleteLevel::Execute() { LevelManager::Ins()->CheatCompleteLevel(); }

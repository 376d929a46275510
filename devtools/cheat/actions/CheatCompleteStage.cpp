/*
 * Leaves the work to the level manager, so it needs one to be present.
 */
#include "devtools/cheat/actions/CheatCompleteStage.h"

#include "play/level/LevelManager.h"

void CheatCompleteStage::Execute() { LevelManager::Ins()->CheatCompleteStage(); }

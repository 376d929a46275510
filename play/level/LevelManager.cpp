#include "play/level/LevelManager.h"

#include "play/board/InputManager.h"
#include "play/room/Room.h"

void LevelManager::CompleteLevel() {
    InputManager::Ins()->Enable(false);
    Room::Ins()->OnComplete();
}

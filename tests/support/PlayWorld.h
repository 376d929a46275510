#pragma once

#include "tests/support/MakeRoom.h"
#include "tests/support/TestWorld.h"

class Room;
class Sticker;

// A world with what sticker play needs: the managers, the camera, the in-game screen, the room and the tray.
class PlayWorld : public TestWorld {
public:
    explicit PlayWorld(double delta = DefaultDelta);
    explicit PlayWorld(EngineOptions options);

    // Opens a room as a level, in the game's own order, and steps until it has settled.
    void Load(RoomDataPtr room, bool isUpgrade = false);
    void Load(RoomData room, bool isUpgrade = false);
    // The same with a room of the catalogue; it selects that level.
    void LoadLevel(int levelIndex);
    // Quits, which saves, and starts again on the same data folder with no room loaded.
    void Relaunch();

    Room& GetRoom() const;
    // Throws for an Id that the room does not have.
    Sticker& GetSticker(int id) const;
    // Sticks a sticker as an accepted drop does, leaving the tray's option alone, and steps to the end of its fold.
    void Place(int id);
    // After the win: puts its offers aside, enters the premium stage and steps until the controls are back.
    void TakePremium();
};

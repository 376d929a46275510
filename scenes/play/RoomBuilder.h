#pragma once

class Room;
class Transform;

// Builds the backdrop and the board with the room on it under `level`, the object that is active while a level is
// shown. The board, `Room::Parent`, is the holder of both `LevelManager` and `InputManager`.
Room& BuildRoom(Transform& level);

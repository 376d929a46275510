#pragma once

#include <string>

#include "platform/content.h"
#include "platform/render.h"

// The catalogue entry of one room.
struct LevelData {
    int Id = 0;  // what `LevelConfig::Id` refers to
    std::string RoomName;
    SpritePtr FullSprite;   // the finished room; empty until someone loads `FullReference` and keeps it here
    SpritePtr EmptySprite;  // the bare room, likewise from `EmptyReference`
    ContentReference FullReference;
    ContentReference EmptyReference;
    ContentReference RoomDataReference;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("RoomName", RoomName);
        visit("FullReference", FullReference);
        visit("EmptyReference", EmptyReference);
        visit("RoomDataReference", RoomDataReference);
    }
};

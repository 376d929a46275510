#pragma once

#include "tools/rooms/plans/RoomPlan.h"

// A prop with its place in the room worked out.
struct PlacedProp {
    const Prop* Source;
    size_t Stage;
    Point Origin;
    // The Id of the prop it rests on, or -1.
    int Support = -1;
    // 0 for the farthest prop of the room.
    int DrawRank = 0;
};

// The room's props by sticker Id. Throws when the plan breaks a rule of the game.
std::vector<PlacedProp> LayOut(const RoomPlan& plan);

// The frame of a sticker's sprite, in the coordinates of its art.
Bounds SpriteFrame(const Art& art);

#pragma once

#include <vector>

#include "play/content/RoomData.h"

// A room with that many stickers in each stage, the last being the premium one. Every sticker is 1.6 by 1.2 units, has
// a silhouette, and lies in a grid of four columns, 2.5 units from its neighbours.
RoomData MakeRoom(const std::vector<int>& stageSizes);
// The record of the sticker with that Id, to be changed before the room is loaded.
StickerData& StickerOf(RoomData& room, int id);
// Gives two stickers one picture, so that either fits both places.
void MakeTwins(RoomData& room, int first, int second);
// The least that a sticker, a base or a backdrop can play.
SkeletonDataPtr MakeAnimation();

#pragma once

#include "tools/rooms/plans/RoomPlan.h"

// The level map's pictures of a room, as SVG: with every sticker placed, and with the silhouettes of its base stages.
std::string FullPicture(const RoomPlan& plan);
std::string EmptyPicture(const RoomPlan& plan);

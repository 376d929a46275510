#pragma once

#include <vector>

#include "tools/rooms/output/Layout.h"
#include "tools/rooms/plans/RoomPlan.h"

// How dark the silhouette of sticker `id` is: the room's usual darkness, and more where what lies under it (the base
// and the stickers of earlier stages) is dark, so that every silhouette stands out from its ground about as much.
double ShadowAlphaOf(const RoomPlan& plan, const std::vector<PlacedProp>& props, int id);

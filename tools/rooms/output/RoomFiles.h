#pragma once

#include "tools/rooms/output/Files.h"
#include "tools/rooms/plans/RoomPlan.h"

// room.json and every sprite and animation that it names.
Files RoomFiles(const RoomPlan& plan);

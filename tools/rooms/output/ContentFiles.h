#pragma once

#include "tools/rooms/output/Files.h"
#include "tools/rooms/plans/RoomPlan.h"

// Everything the generator owns below content/: the rooms, their pictures, both catalogues and the default tuning.
Files ContentFiles(const std::vector<RoomPlan>& plans);

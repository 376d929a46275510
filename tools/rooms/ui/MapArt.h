#pragma once

#include "tools/rooms/output/Files.h"

// The level map's own pictures, below ui/map/: stairs, islands, decorations, badges, sky, fog and effects.
Files MapArtFiles();

/*
 * Declares the camping props as art that a plan can position.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Tent(Colour canvas);
Art Caravan(Colour paint);
Art Campfire();
// 54 high.
Art FallenLog();
Art Backpack(Colour cloth);
Art Canoe(Colour paint);
Art Bear();
Art Signpost();

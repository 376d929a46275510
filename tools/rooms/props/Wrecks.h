/*
 * Declares four drawings, each returned as Art; only the submarine's colour varies.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art TreasureChest();
Art Anchor();
Art Submarine(Colour paint);
Art Amphora();

#pragma once

#include "tools/rooms/draw/Brushes.h"

Art GableRoof(Colour tile, Colour boards);
Art TiledRoof(Colour tile, Colour trim);
// A pointed roof with a pennant.
Art TowerRoof(Colour tile, Colour trim);
// A shop's awning under a sign that shows `emblem`.
Art ShopFront(Colour cloth, Colour wall, const Art& emblem);
// An attic skylight.
Art GlassRoof(Colour frame);

#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Fridge(Colour paint);
// 156 high.
Art Stove(Colour paint);
Art Stockpot(Colour enamel);
Art Toaster(Colour paint);
Art Mixer(Colour paint);
// The pan and the utensils hang from their origin.
Art FryingPan(Colour metal);
Art Utensils(Colour grip);
Art Plates(Colour glaze);
Art Cheese();
Art Tap();

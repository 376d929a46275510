/*
 * Declares functions that return lamp and candle drawings in chosen colours.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art FloorLamp(Colour shade);
Art TableLamp(Colour base, Colour shade);
// Hangs from its origin.
Art Pendant(Colour shade, double cord);
Art Candle(Colour wax);
Art Lantern(Colour metal);

/*
 * Declares functions that each return a drawing as an Art, tinted by whatever colours they take.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Bench(Colour paint);
Art Shed(Colour boards, Colour roof);
Art WateringCan(Colour paint);
Art Pumpkin();
// 92 high.
Art Wheelbarrow(Colour paint);
Art Sunflower();
Art Birdhouse(Colour paint);
Art Gnome(Colour coat);
Art TulipBed(Colour first, Colour second);
Art Kite(Colour first, Colour second);

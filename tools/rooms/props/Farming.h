/*
 * Declares the farm props as art that a plan can position.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Barn();
Art Windmill();
Art Tractor(Colour paint);
// 70 high.
Art HayBale();
Art Scarecrow();
Art MilkChurn();

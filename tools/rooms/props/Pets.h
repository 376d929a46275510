/*
 * Declares functions that return pet drawings, with fur or scale colours where taken.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art SittingCat(Colour fur);
Art SleepingCat(Colour fur);
Art Dog(Colour fur, Colour ears);
Art Rabbit(Colour fur);
Art Mouse();
Art Goldfish(Colour scales);
Art FishBowl();

#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Bed(Colour wood, Colour quilt);
// 290 high.
Art Wardrobe(Colour paint);
Art Teddy(Colour fur, Colour bow);
// 60 high.
Art Suitcase(Colour leather);
// Hangs from its origin.
Art StarMobile();

#pragma once

#include "tools/rooms/draw/Brushes.h"

// The dial of a clock, around the origin.
Art Dial(double radius);
Art WallClock(Colour rim);
Art CuckooClock(Colour wood, Colour roof);
Art AlarmClock(Colour paint);
// Paintings are drawn around their centre.
Art Painting(double width, double height, Colour frame);
Art FlowerPortrait(Colour frame, Colour petal);
Art Mirror(Colour frame);
Art Radio(Colour shell);
// 56 high.
Art Basket(Colour cane);
Art YarnBasket(Colour first, Colour second);
Art Gift(Colour paper, Colour ribbon);
Art Slippers(Colour fur);

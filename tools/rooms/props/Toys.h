/*
 * Declares the toy drawings, with colours for the parts a caller can vary.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art RockingHorse(Colour coat, Colour mane);
Art ToyTrain();
Art Blocks();
Art Robot(Colour paint);
Art StackingRings();
Art Balloons();
Art PlayTent(Colour cloth);
// 104 high.
Art ToyChest(Colour paint);
Art Dinosaur(Colour skin);
Art ToyPlane(Colour paint);
Art Rainbow();

/*
 * Declares the café props as art that a plan can position.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art EspressoMachine(Colour paint);
Art Grinder();
Art Till(Colour paint);
Art MenuBoard();
Art Cupcake(Colour icing);
Art Croissant();
Art Milkshake(Colour flavour);
Art BeanSack();

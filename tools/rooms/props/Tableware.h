/*
 * Declares the crockery and food drawings, with colours for glaze, icing and contents.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Teapot(Colour glaze);
Art Cup(Colour glaze);
Art Jar(Colour contents, Colour lid);
Art Apple(Colour skin);
Art FruitBowl(Colour glaze);
Art Cake(Colour icing);
Art Pie();
Art Loaf();

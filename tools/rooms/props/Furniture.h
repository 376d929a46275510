#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Sofa(Colour cloth, Colour cushion);
Art Armchair(Colour cloth);
// Things stand on it at `height`.
Art Table(double width, double height, Colour wood);
// 110 high.
Art PedestalTable(double width, Colour top, Colour leg);
// Faces right.
Art Chair(Colour wood, Colour cushion);
// 90 high.
Art Stool(Colour seat);
Art Pouf(Colour cloth);
// 24 high, and 42 more for each drawer.
Art Drawers(double width, int count, Colour paint);
Art Books(Colour first, Colour second, Colour third);
// 66 high.
Art BookPile(Colour first, Colour second, Colour third);
// 266 high.
Art Bookcase(Colour wood, Colour first, Colour second);

#pragma once

#include "tools/rooms/draw/Brushes.h"

// A window onto hills, from its sill up.
Art Window(double width, double height, Colour sky, Colour hills, const Art& inTheSky);
Art DayWindow(double width, double height);
Art NightWindow(double width, double height);
// Curtains for a window of this size.
Art Curtains(double width, double height, Colour cloth);
// Its top is at the origin.
Art Shelf(double width, Colour wood);
// 150 high, and 110 wide for each door.
Art Counter(int doors, Colour paint, Colour top);
Art Rug(double radius, Colour wool, Colour border);
// A sagging string of flags, hung at the height of the origin.
Art Bunting(double width, double sag, std::initializer_list<Colour> colours);
Art Hearth(Colour brick);

#pragma once

#include "tools/rooms/draw/Brushes.h"

Art PlankFloor(Colour wood);
Art CheckerFloor(Colour light, Colour dark);
// Patterns for the back wall.
Art StripedPaper(Colour stripe);
Art DottedPaper(const Art& motif);
Art BrickPaper(Colour brick, double width, double height);
// A room with its front cut away. The floor runs from y 56 back to y 340, and the ceiling is at y 880.
Art Interior(Colour wall, const Art& paper, Colour panel, const Art& floor, Colour frame);

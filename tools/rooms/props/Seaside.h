/*
 * Declares the beach drawings, each built from its colour arguments and fixed shapes.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art PalmTree();
Art Lighthouse();
Art Sailboat(Colour hull, Colour sail);
Art Parasol(Colour cloth);
Art DeckChair(Colour cloth);
Art Sandcastle();
Art Bucket(Colour paint);
Art BeachBall();
Art Surfboard(Colour paint);
Art BeachHut(Colour paint);
Art Gull();

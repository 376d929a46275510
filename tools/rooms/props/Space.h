/*
 * Declares the space drawings, taking a colour where a part can vary.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Rocket(Colour trim);
Art Astronaut();
Art Habitat();
Art Rover();
Art Alien(Colour skin);
Art Saucer(Colour hull);
Art RingedPlanet(Colour paint);
Art Earth();
Art Satellite();
Art Dish();
Art Comet();
Art Flag(Colour cloth);

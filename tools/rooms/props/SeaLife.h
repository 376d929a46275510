/*
 * Declares functions that build sea creatures and plants as Art, some tinted by a colour argument.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Crab();
Art Starfish(Colour skin);
Art Whale();
Art Octopus(Colour skin);
Art Jellyfish(Colour skin);
Art Turtle();
Art Seahorse();
Art Pufferfish();
Art Clam(Colour shell);
Art BranchCoral(Colour polyp);
Art TubeSponge(Colour skin);
Art Kelp();

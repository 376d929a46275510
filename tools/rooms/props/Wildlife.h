/*
 * Declares the animal drawings, some with a colour for coat or shell.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Bird(Colour feathers);
Art Butterfly(Colour wing);
Art Duck(Colour feathers);
Art Frog();
Art Snail(Colour shell);
Art Hedgehog();
Art Owl(Colour feathers);
Art Fox();

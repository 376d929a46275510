/*
 * Declares functions that return farm animal drawings; only Hen takes a colour.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Cow();
Art Sheep();
Art Pig();
Art Hen(Colour feathers);
Art Chick();

#pragma once

#include "tools/rooms/draw/Brushes.h"

// An arch of sky with `view` painted on it, behind a slab of ground that runs from y 70 back to y 490.
Art Landscape(Colour sky, Colour glow, const Art& view, Colour ground, Colour soil);
Art Hills(Colour near);
Art Mountains(Colour rock, Colour snow);
Art Tufts(Colour grass);
Art Daisies();
Art Fence(int pickets, Colour paint);
Art Pond(double radius, Colour bank);

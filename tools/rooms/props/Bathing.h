/*
 * Declares the bathroom props, whose art is drawn about an origin that a plan then positions.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Bathtub(Colour enamel);
Art Shower();
Art Washbasin();
Art Toilet(Colour seat);
// 172 high.
Art WashingMachine(Colour paint);
// Hangs from its origin.
Art TowelRail(Colour towel);
// 72 high.
Art FoldedTowels(Colour first, Colour second);
Art SoapBottle(Colour soap);
Art Toothbrushes(Colour cup);
Art Bubbles();
Art BathroomScales(Colour paint);

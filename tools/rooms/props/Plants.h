/*
 * Declares functions that return plant drawings, among them the flower, pot and leaf that other
 * props can reuse. Sizes are in the same units as the drawings.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

// A flower head around the origin.
Art Blossom(Colour petal, double radius);
// 54 high.
Art Pot(Colour clay);
Art VeinedLeaf(Colour green, double width, double height);
Art LeafyPlant(Colour clay);
Art Succulent(Colour clay);
Art Cactus(Colour clay);
Art Tulip(Colour petal);
Art VaseOfTulips(Colour glaze, Colour petal);
Art HangingPlant(Colour clay);
Art Bush(Colour green, Colour flower);
Art Toadstool();
Art FirTree(Colour needles);
Art FruitTree(Colour fruit);

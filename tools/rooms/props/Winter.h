/*
 * Declares the winter drawings, with colours for scarf, hat, paint and similar parts.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Cabin();
Art Snowman(Colour scarf);
// 56 high.
Art Sledge(Colour paint);
Art Penguin(Colour hat);
Art Igloo();
Art Reindeer();
Art StreetLamp();
Art FestiveTree();
Art Snowflake();
Art Skis(Colour paint);

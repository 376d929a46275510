/*
 * Declares functions that return studio props; BrushJar and PaintTin take a colour.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Easel();
Art Palette();
Art BrushJar(Colour glaze);
// 69 high.
Art PaintTin(Colour paint);
Art Bust();
// 160 high.
Art Plinth();
Art PottersWheel();
Art AbstractPainting();
Art Mannequin();
Art PaperRolls();

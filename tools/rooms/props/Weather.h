/*
 * Declares sky, fire and steam drawings, plus one bare outline.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Shape Crescent();
Art Cloud();
Art Sun();
Art Moon();
Art Twinkle();
Art Flame();
Art LogFire();
Art Steam();

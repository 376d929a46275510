/*
 * Declares functions that return magical props, some with a brew, felt or gem colour.
 */
#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Cauldron();
Art CrystalBall();
Art RoundPotion(Colour brew);
Art TallPotion(Colour brew);
Art WizardHat(Colour felt);
Art Broom();
Art Lectern();
Art Hourglass();
Art Telescope(Colour tube);
Art Crystals(Colour gem);
Art BabyDragon(Colour scales);

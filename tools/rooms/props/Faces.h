#pragma once

#include "tools/rooms/draw/Brushes.h"

Art Eye(double x, double y);
// Two eyes `spread` from the middle, a smile and rosy cheeks.
Art Face(double x, double y, double spread);
Art SleepingFace(double x, double y, double spread);

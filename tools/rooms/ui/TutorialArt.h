#pragma once

#include "tools/rooms/output/Files.h"

// The first level's teaching marks under ui/tutorial/: the hand released and pressed, its press ripple and the zoom
// marker. The hand's finger tip is at the picture's pivot (0.5, 0.95), the others are centred.
Files TutorialArt();

#pragma once

#include "platform/engine.h"

// Clips drawing and raycasts, on and below its object, to its rectangle.
class RectMask2D : public Component {};

#pragma once

#include "platform/math.h"

// Whether any interface object on a layer lies under a pointer.
namespace Pointer {

// At the mouse position.
bool IsOverUI(int layer);
bool IsOverUI(int layer, Vector2 screenPosition);
// False when there is no such touch.
bool IsOverUI(int layer, int touchIndex);

}  // namespace Pointer

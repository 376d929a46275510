/*
 * Tests a screen position by casting a ray through the interface and looking for a hit on the
 * given layer. The mouse and touch forms find their position and pass it on.
 */
#include "core/utils/Pointer.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/ui.h"

bool Pointer::IsOverUI(int layer) { return IsOverUI(layer, Input::MousePosition()); }

bool Pointer::IsOverUI(int layer, Vector2 screenPosition) {
    return std::ranges::any_of(EventSystem::RaycastAll(screenPosition),
                               [layer](const RaycastResult& hit) { return hit.Object->Layer() == layer; });
}

bool Pointer::IsOverUI(int layer, int touchIndex) {
    // The index is checked before GetTouch, so a finger that has been lifted gives false.
    return touchIndex >= 0 && touchIndex < Input::TouchCount() && IsOverUI(layer, Input::GetTouch(touchIndex).Position);
}

#pragma once

#include <algorithm>

#include "platform/ui.h"

// Where interface rectangles lie on the screen, for the tests of a layout.
namespace UILayout {

inline Rect OnScreen(const RectTransform& rect) { return RectTransformUtility::ScreenRect(rect); }

// The screen area that two rectangles share.
inline float SharedArea(const Rect& a, const Rect& b) {
    const float wide = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float high = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    return std::max(0.0f, wide) * std::max(0.0f, high);
}

inline bool AreApart(const RectTransform& a, const RectTransform& b) {
    return SharedArea(OnScreen(a), OnScreen(b)) == 0;
}

}  // namespace UILayout

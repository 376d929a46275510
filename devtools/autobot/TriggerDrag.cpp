/*
 * Divides each pointer delta by the root canvas's scale, so 30 pixels at scale 1.5 move the button
 * 20 units.
 */
#include "devtools/autobot/TriggerDrag.h"

void TriggerDrag::OnDrag(const PointerEventData& event) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + event.Delta / Canvas::RootOf(rect)->ScaleFactor());
}

/*
 * Turns a pointer position into a clamped value and shows that value through the anchors of a fill
 * and a handle. Presses, drags and range changes all end in SetValue, which clamps, refreshes the
 * parts and only then tells the listeners.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/RectTransformUtility.h"

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    RefreshParts();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    RefreshParts();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Clamps the present value again: at 0.8, a new range of 0 to 0.5 gives 0.5 and raises the
    // event.
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float previous = value;
    value = Mathf::Clamp(newValue, minValue, maxValue);
    RefreshParts();
    if (value != previous) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Makes the value jump to the pointer at the press, before any movement.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const Ref<RectTransform> part = handleRect ? handleRect : fillRect;
    // Measured against the parent, because the part's own rectangle moves with the value.
    const RectTransform& track = part ? part->Parent()->GetRectTransform() : GetRectTransform();
    const auto point = RectTransformUtility::ScreenPointToLocalPoint(track, event.Position, event.PressCamera.Get());
    if (!point) return;
    const Rect area = track.GetRect();
    // On a track from x = -100 to 100, a pointer at 50 is 0.75 of the way, which is 7.5 in a range
    // of 0 to 10.
    SetValue(Mathf::Lerp(minValue, maxValue, Mathf::InverseLerp(area.x, area.Max().x, point->x)));
}

void Slider::RefreshParts() {
    const float share = Mathf::InverseLerp(minValue, maxValue, value);
    if (fillRect) fillRect->SetAnchors({0, 0}, {share, 1});
    if (handleRect) handleRect->SetAnchors({share, handleRect->AnchorMin().y}, {share, handleRect->AnchorMax().y});
}

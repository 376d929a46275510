#pragma once

#include "platform/ui/controls/ControlEvent.h"
#include "platform/ui/controls/Selectable.h"

// A value picked from left to right by pressing or dragging.
class Slider : public Selectable, public IDragHandler {
public:
    // The slider anchors these inside their parents: the fill spans up to the value (so give it a size delta of zero),
    // and the handle, which keeps its own height, sits on the value.
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    // 0 to 1 by default.
    void SetRange(float min, float max);

    float Value() const { return value; }
    // Clamps to the range, and raises OnValueChanged when the value changes.
    void SetValue(float newValue);
    ControlEvent<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void RefreshParts();

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    ControlEvent<float> onValueChanged;
};

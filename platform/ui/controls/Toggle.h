#pragma once

#include "platform/ui/controls/ControlEvent.h"
#include "platform/ui/controls/Selectable.h"

// A check box: a click flips it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // The graphic that is drawn only while the toggle is on.
    void SetCheckGraphic(Graphic* graphic);

    bool IsOn() const { return isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    ControlEvent<bool>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    void RefreshCheck();

    Ref<Graphic> checkGraphic;
    bool isOn = false;
    ControlEvent<bool> onValueChanged;
};

/*
 * Flips a flag on a click and shows it by enabling the check graphic, which is up to date before
 * listeners hear of the change.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/ui/graphics/Graphic.h"

void Toggle::SetCheckGraphic(Graphic* graphic) {
    checkGraphic = graphic;
    RefreshCheck();
}

void Toggle::SetIsOn(bool value) {
    // Lets a listener set the same value again without raising another event.
    if (isOn == value) return;
    isOn = value;
    RefreshCheck();
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::RefreshCheck() {
    if (checkGraphic) checkGraphic->SetEnabled(isOn);
}

/*
 * Keeps a switch and a pressed flag, and turns them into the tint of one graphic each time either
 * is set or the component is enabled or disabled.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/ui/UINode.h"
#include "platform/ui/graphics/Graphic.h"

void Selectable::SetInteractable(bool value) {
    interactable = value;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && InheritedState::Of(&GetTransform()).Interactable;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press under a locked canvas group leaves the flag false, so no pressed tint shows.
    pressed = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed = false;
    RefreshTint();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    pressed = false;
    if (!IsDestroyed()) RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic ? targetGraphic.Get() : Object().GetComponent<Graphic>();
    // The control's own switch outranks the press; a locked canvas group alone does not bring up
    // the disabled tint.
    if (graphic) graphic->SetTint(!interactable ? disabledTint : pressed ? pressedTint : Color::White());
}

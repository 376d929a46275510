/*
 * Raises the click event, provided the button is interactable when clicked.
 */
#include "platform/ui/controls/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

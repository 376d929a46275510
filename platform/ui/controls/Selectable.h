#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/ui/events/PointerHandlers.h"

class Graphic;

// Base of the controls: something the player can press, which tints a graphic while it is pressed or switched off.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Set by the scene builder.
    Ref<Graphic> targetGraphic;  // when empty, the graphic on the control's own object
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.75f};

    // The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Whether it reacts now: active, enabled, switched on and under no canvas group that is locked.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTint();

    bool interactable = true;
    bool pressed = false;
};

#pragma once

#include "platform/engine.h"

// Fades, locks or lets pointers through everything on and below its object. Nested groups add up.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    // While off, the controls below still catch pointers but do not react.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // While off, pointers pass through the graphics below. Alpha has no say in this.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

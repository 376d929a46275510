#pragma once

#include "platform/engine.h"
#include "platform/tween.h"

class Label;

// The line that rises and fades when the player's coins do not cover a price.
class NotEnoughNote final : public Component {
public:
    static constexpr Vector2 UsualRise{-200, -150};

    // Set by the scene builder.
    Label* notEnoughText = nullptr;
    RectTransform* notEnoughTransform = nullptr;

    void Hide();
    // From the anchored y `posYRange.x` to `posYRange.y`. A note that is still showing starts over.
    void Play(Vector2 posYRange);

private:
    void Reset(float alpha, float y);

    Sequence sequence;
};

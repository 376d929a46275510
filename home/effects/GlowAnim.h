#pragma once

#include "platform/tween.h"
#include "platform/ui.h"

// Turns its picture for ever while it breathes in alpha and scale. Each range runs from x to y.
class GlowAnim final : public Component {
public:
    // Set by the scene builder.
    Vector2 rotationDuration;
    Vector2 fadeAndScaleDuration;
    Vector2 fadeValue;
    Vector2 scaleValue;
    Ref<RectTransform> myRt;
    Ref<Image> image;

protected:
    void OnValidate() override;
    void OnEnable() override;

private:
    bool initialized = false;
    Tween tween;
    Sequence sequence;
};

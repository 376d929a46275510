#pragma once

#include "platform/tween.h"
#include "platform/ui.h"

// A star that rises and swells and sinks back for ever. Each range runs from x to y.
class StarAnim final : public Component {
public:
    // Set by the scene builder.
    Vector2 durationRange;
    Vector2 posYValue;  // anchored y
    Vector2 scaleValue;
    RectTransform* starRt = nullptr;

    // Starts, or starts again, at a random point of its loop.
    void OnEnableCustom();

private:
    float duration = 0;
    Sequence sequence;
};

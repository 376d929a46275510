#pragma once

#include "platform/engine.h"
#include "platform/tween.h"
#include "shell/audio/ButtonClickConfig.h"

// A button's feedback: a scale pulse, the click sound and a haptic tap.
class ButtonClick final : public Component {
public:
    void OnClick();

    // Set by the scene builder.
    bool playAnimation = true;
    bool playSound = true;
    bool vibrate = true;
    RectTransform* buttonRt = nullptr;  // its own rectangle when unset
    ButtonClickConfig config;

protected:
    void OnValidate() override;

private:
    void Pulse();

    Tween tween;
};

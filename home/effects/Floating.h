#pragma once

#include "platform/engine.h"
#include "platform/tween.h"

// Bobs its own rectangle up and down around where it stands.
class Floating final : public Component {
public:
    // Set by the scene builder.
    bool autoStart = false;
    bool isDelay = true;  // a random start keeps neighbours out of step
    float distance = 20.0f;
    float duration = 2.0f;
    Ease ease = Ease::InOutSine;

    void Float();
    // Rests at the lowest point.
    void Stop();

protected:
    void OnEnable() override;

private:
    Tween tween;
};

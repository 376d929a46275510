#pragma once

#include "platform/tween.h"
#include "platform/ui.h"

// A ticket that spins up, hangs a moment and falls forward while it fades, landing where it fell.
class TicketAnim final : public Component {
public:
    // Set by the scene builder.
    float jumpHeight = 200;
    float jumpDistance = 150;
    float upDuration = 0.4f;
    float pauseDuration = 0.2f;
    float fallDuration = 0.6f;
    float rotationSpeed = 360;  // degrees per second
    float fadeDuration = 0.5f;
    RectTransform* rectTransform = nullptr;
    Image* image = nullptr;

    // Nothing to prepare: every jump starts from where the last one landed.
    void Init() {}
    // Jumps from where the rect stands now.
    void Play();

private:
    Tween rotationTween;
    Sequence jump;  // a kill by target does not reach inside a sequence
};

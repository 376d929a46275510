/*
 * Shifts the transform sideways by speed times frame time and sets its height from a sine of the
 * clock, so the pace does not depend on the frame rate.
 */
#include "play/decor/Cloud.h"

#include <cmath>

#include "platform/random.h"

namespace BoardDecor {

namespace {

constexpr float MaxTimeOffset = 10;

}  // namespace

void Cloud::OnEnable() {
    speed = Random::Range(speedRange.x, speedRange.y);
    initialY = _transform->LocalPosition().y;
    // Shifts the phase so that clouds enabled together do not bob in step.
    timeOffset = Random::Range(0.0f, MaxTimeOffset);
}

void Cloud::Update() {
    Vector3 position = _transform->LocalPosition();
    const float step = speed * Time::DeltaTime();
    if (moveRight) {
        position.x += step;
        // Jumps to the opposite edge and drops whatever the step overshot.
        if (position.x > x) position.x = -x;
    } else {
        position.x -= step;
        if (position.x < -x) position.x = x;
    }
    const double phase = (Time::Time() + timeOffset) * floatFrequency;
    position.y = initialY + floatAmplitude * static_cast<float>(std::sin(phase));
    _transform->SetLocalPosition(position);
}

}  // namespace BoardDecor

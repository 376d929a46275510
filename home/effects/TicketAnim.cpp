/*
 * Runs an endless spin beside a jump sequence, whose completion ends the spin. Play first stops
 * what an earlier call left running.
 */
#include "home/effects/TicketAnim.h"

#include "core/utils/GraphicExtensions.h"

void TicketAnim::Play() {
    GraphicExtensions::SetAlpha(*image, 1);
    Tweens::Kill(*rectTransform);
    Tweens::Kill(*image);
    rotationTween.Kill();
    jump.Kill();

    // Read after the kills, so no old tween moves the rect away from this start.
    const Vector2 start = rectTransform->AnchoredPosition();
    // One turn at 360 degrees per second takes 1 second; the speed must not be 0.
    rotationTween = Tweens::LocalRotate(*rectTransform, {0, 0, 360}, 360 / rotationSpeed, RotateMode::Beyond360)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1);
    jump =
        Tweens::NewSequence()
            .Append(
                Tweens::AnchorPos(*rectTransform, {start.x, start.y + jumpHeight}, upDuration).SetEase(Ease::OutQuad))
            .AppendInterval(pauseDuration)
            .Append(Tweens::AnchorPos(*rectTransform, {start.x + jumpDistance, start.y}, fallDuration)
                        .SetEase(Ease::InQuad))
            .Join(Tweens::Fade(*image, 0, fadeDuration));
    jump.OnComplete([spin = rotationTween] { spin.Kill(); });
}

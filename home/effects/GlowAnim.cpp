/*
 * Builds an endless turn and an endless breathing sequence the first time it is enabled, and
 * restarts both each time after that. Their lengths are drawn separately and only once, so a
 * picture keeps its own pace.
 */
#include "home/effects/GlowAnim.h"

#include "core/utils/GraphicExtensions.h"
#include "platform/random.h"

void GlowAnim::OnValidate() {
    if (!myRt) myRt = &GetRectTransform();
    if (!image) image = Object().GetComponent<Image>();
}

void GlowAnim::OnEnable() {
    if (initialized) {
        tween.Restart();
        sequence.Restart();
        return;
    }
    const float turnSeconds = Random::Range(rotationDuration.x, rotationDuration.y);
    tween =
        Tweens::LocalRotate(*myRt, myRt->LocalEulerAngles() - Vector3{0, 0, 360}, turnSeconds, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetAutoKill(false);

    GraphicExtensions::SetAlpha(*image, fadeValue.x);
    myRt->SetLocalScale(Vector3::Uniform(scaleValue.x));
    const float breathSeconds = Random::Range(fadeAndScaleDuration.x, fadeAndScaleDuration.y);
    // Join runs the scale beside the fade, and the shared length lets both turn back together in
    // the yoyo loop.
    sequence = Tweens::NewSequence()
                   .Append(Tweens::Fade(*image, fadeValue.y, breathSeconds).SetEase(Ease::Linear))
                   .Join(Tweens::Scale(*myRt, scaleValue.y, breathSeconds).SetEase(Ease::Linear));
    sequence.SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
    initialized = true;
}

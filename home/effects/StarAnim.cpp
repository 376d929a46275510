/*
 * Builds a star's looping rise-and-swell sequence when none is active; later calls keep it and its
 * duration, and just jump to a new random time.
 */
#include "home/effects/StarAnim.h"

#include "platform/random.h"

void StarAnim::OnEnableCustom() {
    if (!sequence.IsActive()) {
        duration = Random::Range(durationRange.x, durationRange.y);
        // The tweens name only their end values, so the starting ones are set first.
        starRt->SetAnchoredPosition({starRt->AnchoredPosition().x, posYValue.x});
        starRt->SetLocalScale(Vector3::Uniform(scaleValue.x));
        sequence = Tweens::NewSequence()
                       .Append(Tweens::AnchorPosY(*starRt, posYValue.y, duration).SetEase(Ease::InOutSine))
                       .Join(Tweens::Scale(*starRt, scaleValue.y, duration).SetEase(Ease::InOutSine));
        sequence.SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
    }
    sequence.Goto(Random::Range(0.0f, duration));
    sequence.Play();
}

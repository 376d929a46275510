/*
 * Shrinks and moves the icon at the same time, and lets the end of the move drive the callbacks.
 */
#include "home/rewards/FlyingIcon.h"

#include "platform/tween.h"

namespace Dravik::Toolkit {

void FlyingIcon::Init(int amount) {
    RewardAnimation::Init(amount);
    amountText->Object().SetActive(true);
    iconTransform->SetLocalPosition({});
    iconTransform->SetLocalScale(Vector3::One());
}

void FlyingIcon::Play() {
    amountText->Object().SetActive(false);
    Tweens::Scale(*iconTransform, scale, duration);
    // Without a destination the icon moves to where it already is, so Arrive is still reached
    // through the same tween.
    const Vector3 end = destination ? destination->Position() : iconTransform->Position();
    Tweens::Move(*iconTransform, end, duration).SetEase(Ease::InCubic).OnComplete([this] { Arrive(); });
}

void FlyingIcon::Arrive() {
    ReceiveReward();
    Complete();
    onFinish.Invoke();
}

}  // namespace Dravik::Toolkit

/*
 * Formats the amount onto the label and forwards arrival and completion to whichever actions have
 * been set.
 */
#include "home/rewards/RewardAnimation.h"

namespace Dravik::Toolkit {

void RewardAnimation::Init(int amount) { amountText->SetText(formatter->Format(amount)); }

void RewardAnimation::OnValidate() {
    // A rectangle assigned earlier is kept.
    if (!myRt) myRt = &GetRectTransform();
}

void RewardAnimation::ReceiveReward() const {
    if (onReceiveReward) onReceiveReward();
}

void RewardAnimation::Complete() const {
    if (onComplete) onComplete();
}

}  // namespace Dravik::Toolkit

/*
 * Stores the rectangles and resets the completion flag; the wait is created once and reads that
 * flag for each show.
 */
#include "home/rewards/RewardArranger.h"

namespace Dravik::Toolkit {

void RewardArranger::Init(std::vector<RectTransform*> rects) {
    rts = std::move(rects);
    isComplete = false;
    if (!waitUntilComplete) waitUntilComplete = std::make_unique<WaitUntil>([this] { return isComplete; });
}

}  // namespace Dravik::Toolkit

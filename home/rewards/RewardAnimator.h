#pragma once

#include "platform/engine.h"

namespace Dravik::Toolkit {

// The show of collected rewards. It shows nothing yet: every reward arrives, and the show ends, at once.
class RewardAnimator final : public Component {
public:
    void Init() {}
    void Add(int /*typeId*/, int /*amount*/, const Action& onReceiveReward) { onReceiveReward(); }
    void Play() {}
    void OnComplete(const Action& action) { action(); }
};

}  // namespace Dravik::Toolkit

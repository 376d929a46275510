#pragma once

#include "home/rewards/RewardType.h"
#include "scenes/kit/Art.h"

namespace Kit {

// The icon that stands for a reward of that type.
const Art& IconOf(RewardType type);

}  // namespace Kit

#pragma once

#include "platform/engine.h"

namespace HomeFeatures::DailyReward {

// The home screen's button for the daily reward and quests. It shows and does nothing yet.
class ButtonDaily final : public Component {
public:
    void Init() {}
};

}  // namespace HomeFeatures::DailyReward

#pragma once

#include "core/SingletonComponent.h"

namespace HomeFeatures::DailyReward {

// The rules of the daily reward. It does nothing yet.
class DailyRewardManager : public SingletonComponent<DailyRewardManager> {
public:
    void OnNewDay() {}
};

}  // namespace HomeFeatures::DailyReward

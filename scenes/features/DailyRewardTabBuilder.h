#pragma once

#include "home/features/daily_reward/DailyRewardTab.h"

// The daily popup's tab of the free reward and the advert ladder, filling its parent.
HomeFeatures::DailyReward::DailyRewardTab& AddDailyRewardTab(Component& parent);

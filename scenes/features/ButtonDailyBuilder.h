#pragma once

#include "home/features/daily_reward/ButtonDaily.h"
#include "scenes/kit/Placement.h"

// The home screen's button of the daily popup, with its badge.
HomeFeatures::DailyReward::ButtonDaily& AddButtonDaily(Component& parent, const Placement& placement);

#pragma once

#include "home/features/daily_reward/PopupDaily.h"
#include "platform/engine.h"

// The daily popup: a tab of the daily reward and one of the daily quests.
Prefab<HomeFeatures::DailyReward::PopupDaily> DailyPopupTemplate();

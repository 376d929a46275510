#pragma once

#include "home/features/daily_quest/DailyQuestTab.h"

// The daily popup's tab of the weekly XP bar and one row per quest type, filling its parent.
HomeFeatures::DailyQuest::DailyQuestTab& AddDailyQuestTab(Component& parent);

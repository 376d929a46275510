#pragma once

#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "shell/GamePref.h"

template <class... T>
struct RecordList {};

// Every stored record of the game.
using StoredRecords =
    RecordList<GamePref, HomeFeatures::DailyReward::DailyRewardPref, HomeFeatures::DailyQuest::DailyQuestPref>;

// Calls `visit.template operator()<T>()` for each stored record type T.
template <class... T, class Visit>
void ForEachStoredRecord(RecordList<T...>, Visit&& visit) {
    (visit.template operator()<T>(), ...);
}
template <class Visit>
void ForEachStoredRecord(Visit&& visit) {
    ForEachStoredRecord(StoredRecords{}, visit);
}

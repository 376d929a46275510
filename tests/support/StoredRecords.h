/*
 * Holds the record types in one list and calls a visitor once for each, in the order listed, so
 * that a new record type needs adding only there.
 */
#pragma once

#include "home/features/daily_login/DailyLoginPref.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "home/features/lucky_spin/SpinPref.h"
#include "home/features/profile/ProfilePref.h"
#include "shell/GamePref.h"

// Has no data; an empty value of it lets the compiler deduce the types from an argument.
template <class... T>
struct RecordList {};

// Every stored record of the game.
using StoredRecords = RecordList<GamePref, HomeFeatures::Profile::ProfilePref, HomeFeatures::LuckySpin::SpinPref,
                                 HomeFeatures::DailyReward::DailyRewardPref, HomeFeatures::DailyQuest::DailyQuestPref,
                                 HomeFeatures::DailyLogin::DailyLoginPref>;

// Calls `visit.template operator()<T>()` for each stored record type T.
template <class... T, class Visit>
void ForEachStoredRecord(RecordList<T...>, Visit&& visit) {
    (visit.template operator()<T>(), ...);
}
template <class Visit>
void ForEachStoredRecord(Visit&& visit) {
    // `visit` is passed on by reference, so one visitor object meets all the types and can gather
    // results across them.
    ForEachStoredRecord(StoredRecords{}, visit);
}

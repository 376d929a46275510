#pragma once

#include <climits>
#include <string>
#include <vector>

#include "core/records/PrefBase.h"
#include "core/records/SerializedDictionary.h"
#include "play/content/CheckPointEndData.h"
#include "play/room/RoomState.h"
#include "shell/CheckInternetConf.h"

// The player record: progress, wallet, first-time flags and counters. Level indices count from 0.
class GamePref : public PrefBase<GamePref> {
public:
    static constexpr const char* FullName = "GamePref";
    // Far past any catalogue, and far enough from the int's end that the labels and the map can count on from it.
    static constexpr int MaxLevelIndex = 999'999;

    // What the stored numbers may hold. One outside is read as a member of the wrong type: its default and an error.
    static constexpr IntRange Levels{0, MaxLevelIndex};
    static constexpr IntRange Checkpoints{-1, MaxLevelIndex};
    static constexpr IntRange Balances{0, INT_MAX};  // credits stop at the int's end
    static constexpr IntRange Counters{0, 1'000'000'000};

    bool IsFirstAppOpen = true;  // until the first save of the install
    bool IsDragTut = true;       // the drag tutorial is pending
    bool IsHintTut = true;       // the hint tutorial is pending
    bool IsLTSticking = false;   // the level map has a cleared room to stick on
    bool IsFreeTicket = true;    // the free ticket is still to be given
    bool IsInterExit = false;    // the app quit during an interstitial
    int InterExitLevelIndex = 0;
    int LevelIndex = 0;                // the highest unlocked level
    int CheckpointIndex = -1;          // the last level whose checkpoint start was reported
    int SelectedIndex = 0;             // the level being played or chosen
    std::vector<int> PremiumUnlocked;  // level indices
    std::vector<int> RetryCounts;      // by room Id; only older saves fill it
    IntByInt RetryCountsDict;          // by room Id
    int CoinCount = 0;
    int TicketCount = 0;
    int HintCount = 1;
    int AdsRewardCount = 0;
    int AdsInterCount = 0;
    int DayRetention = 0;                                        // day changes since the install
    ::CheckPointEndData CheckPointEndData;                       // not stored
    std::shared_ptr<CheckInternetConf> CachedCheckInternetConf;  // empty until the first start-up sets it
    ::RoomStateDict RoomStateDict;

    // A negative count, or a removal of more than there is, leaves the balance alone, yet a spend is still counted and
    // reported: test the balance first. An earn is reported only with a placement. `isTriggerEvent` raises the
    // currency's bus event.
    void AddCoin(int count, const std::string& placement, const std::string& claim_type, bool isTriggerEvent = false);
    void RemoveCoin(int count, const std::string& placement, const std::string& spend_type,
                    bool isTriggerEvent = false);
    void AddTicket(int count, const std::string& place = "", bool isTriggerEvent = false);
    void RemoveTicket(int count, const std::string& place = "", bool isTriggerEvent = false);
    void AddHint(int count, const std::string& placement, const std::string& claim_type, bool isTriggerEvent = false);
    void RemoveHint(int count, const std::string& placement, bool isTriggerEvent = false);

    void UnlockPremium(int index);
    void UnlockPremium() { UnlockPremium(SelectedIndex); }
    bool IsPremiumUnlocked(int index) const;
    bool IsPremiumUnlocked() const { return IsPremiumUnlocked(SelectedIndex); }

    void Members(auto& visit) {
        visit("IsFirstAppOpen", IsFirstAppOpen);
        visit("IsDragTut", IsDragTut);
        visit("IsHintTut", IsHintTut);
        visit("IsLTSticking", IsLTSticking);
        visit("IsFreeTicket", IsFreeTicket);
        visit("IsInterExit", IsInterExit);
        visit("InterExitLevelIndex", InterExitLevelIndex, Levels);
        visit("LevelIndex", LevelIndex, Levels);
        visit("CheckpointIndex", CheckpointIndex, Checkpoints);
        visit("SelectedIndex", SelectedIndex, Levels);
        visit("PremiumUnlocked", PremiumUnlocked);
        visit("RetryCounts", RetryCounts);
        visit("RetryCountsDict", RetryCountsDict);
        visit("CoinCount", CoinCount, Balances);
        visit("TicketCount", TicketCount, Balances);
        visit("HintCount", HintCount, Balances);
        visit("AdsRewardCount", AdsRewardCount, Counters);
        visit("AdsInterCount", AdsInterCount, Counters);
        visit("DayRetention", DayRetention, Counters);
        visit("CachedCheckInternetConf", CachedCheckInternetConf);
        visit("RoomStateDict", RoomStateDict);
    }
};

// The reader and the writer are compiled once, in GamePref.cpp, instead of in every file that uses the record.
extern template class PrefBase<GamePref>;

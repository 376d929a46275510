/*
 * Checks the player's record: the exact text it is saved as, how it reads damaged numbers, what
 * outlasts a restart and how balances are kept within bounds. Stored text is read when the record
 * managers are spawned, so a test plants it before that and takes a new reference after a restart.
 * The number checks and the balance checks each run one body over a table of fields.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/EventManager.h"
#include "shell/GamePref.h"
#include "shell/PrefsSaver.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;

TEST(GamePref, ANewPlayersFirstSaveIsTheStoredFormatByteForByte) {
    TestWorld world;
    SpawnRecordManagers();
    PrefsSaver::Ins()->Save();
    // Compares the whole text, so renaming, reordering or adding a saved member, or changing a
    // default, fails here. The defaults that are not zero matter as well, such as -1 for the
    // checkpoint and 1 for the hints.
    EXPECT_EQ(Prefs::GetString("GamePref"),
              R"({"IsFirstAppOpen":false,"IsDragTut":true,"IsHintTut":true,"IsLTSticking":false,"IsFreeTicket":true,)"
              R"("IsInterExit":false,"InterExitLevelIndex":0,"LevelIndex":0,"CheckpointIndex":-1,"SelectedIndex":0,)"
              R"("PremiumUnlocked":[],"RetryCounts":[],"RetryCountsDict":{"keys":[],"values":[]},"CoinCount":0,)"
              R"("TicketCount":0,"HintCount":1,"AdsRewardCount":0,"AdsInterCount":0,"DayRetention":0,)"
              R"("CachedCheckInternetConf":{"CheckOnOpen":false,"CheckOnPlay":false},)"
              R"("RoomStateDict":{"keys":[],"values":[]}})");
}

TEST(GamePref, AStoredNumberOutsideItsRangeTakesItsDefaultAndTheTextIsKept) {
    struct Case {
        const char* member;
        const char* stored;
        // A pointer to member lets the one loop read whichever field the case damages.
        int GamePref::*field;
        int expected;
    };
    // 2147483647 fits an int and is still refused for the level index and the interstitial count.
    // -2 is the first value below the checkpoint's own default of -1.
    const Case cases[] = {
        {"LevelIndex", "2147483647", &GamePref::LevelIndex, 0},
        {"LevelIndex", "-1", &GamePref::LevelIndex, 0},
        {"SelectedIndex", "-3", &GamePref::SelectedIndex, 0},
        {"CheckpointIndex", "-2", &GamePref::CheckpointIndex, -1},
        {"CoinCount", "-5", &GamePref::CoinCount, 0},
        {"CoinCount", "2147483648", &GamePref::CoinCount, 0},
        {"CoinCount", "78.5", &GamePref::CoinCount, 0},
        {"HintCount", "-1", &GamePref::HintCount, 1},
        {"AdsInterCount", "2147483647", &GamePref::AdsInterCount, 0},
    };
    TestWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.stored);
        world.Restart();
        world.Logs().Clear();
        // Drops the copy kept by the previous case, so the last check sees only what this one
        // wrote.
        Prefs::DeleteKey("GamePref.unreadable");
        // For the first coin case this gives {"TicketCount":4,"CoinCount":-5}. The intact ticket
        // count shows that one bad number does not cost the player the rest.
        const std::string stored = std::string(R"({"TicketCount":4,")") + c.member + "\":" + c.stored + "}";
        Prefs::SetString("GamePref", stored);
        SpawnRecordManagers();
        EXPECT_EQ(GamePref::Ins().*c.field, c.expected);
        EXPECT_EQ(GamePref::Ins().TicketCount, 4);
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(testing::HasSubstr(c.member)));
        EXPECT_EQ(Prefs::GetString("GamePref.unreadable"), stored);
    }
}

TEST(GamePref, ProgressOutlastsARestartAndTheCheckpointCountersDoNot) {
    TestWorld world;
    SpawnRecordManagers();
    GamePref& before = GamePref::Ins();
    before.SelectedIndex = 4;
    // Without an argument this unlocks the selected level, 4. The next call repeats it, and the
    // list must still hold 4 only once.
    before.UnlockPremium();
    before.UnlockPremium(4);
    // Uses up the single starting hint and adds to the booster counter, which is expected back at
    // 0 after the restart.
    before.RemoveHint(1, "ingame");
    before.RoomStateDict[6] = std::make_shared<RoomState>(RoomState{false, 1, 14, 40, {0, 3}, {0, 2}});
    world.Quit();

    world.Restart();
    SpawnRecordManagers();
    // A new reference, because the earlier one belongs to the run that has ended.
    const GamePref& after = GamePref::Ins();
    EXPECT_THAT(after.PremiumUnlocked, ElementsAre(4));
    EXPECT_EQ(after.HintCount, 0);
    EXPECT_EQ(after.CheckPointEndData.BoosterSpend, 0);
    EXPECT_EQ(Records::ToJson(after.RoomStateDict),
              R"({"keys":[6],"values":[{"IsPremium":false,"CurrentStageIndex":1,"TotalStuckCount":14,)"
              R"("TotalStickerCount":40,"CompletedStageStickerIds":[0,3],"CompletedStageOptionIds":[0,2]}]})");
}

TEST(GamePref, BalancesNeverGoNegativeAndRaiseTheirEventOnlyWhenAsked) {
    TestWorld world;
    SpawnRecordManagers();
    GamePref& player = GamePref::Ins();
    struct Currency {
        // A reference, so the handler below reads the balance as it stands when the event is
        // raised.
        int& balance;
        EventId event;
        std::function<void(int, bool)> add;
        std::function<void(int, bool)> remove;
    };
    const Currency currencies[] = {
        {player.CoinCount, EventId::ChangeCoinCount, [&](int n, bool raise) { player.AddCoin(n, "", "", raise); },
         [&](int n, bool raise) { player.RemoveCoin(n, "shop", "revive", raise); }},
        {player.TicketCount, EventId::ChangeTicketCount, [&](int n, bool raise) { player.AddTicket(n, "", raise); },
         [&](int n, bool raise) { player.RemoveTicket(n, "", raise); }},
        {player.HintCount, EventId::ChangeHintCount,
         [&](int n, bool raise) { player.AddHint(n, "box", "free", raise); },
         [&](int n, bool raise) { player.RemoveHint(n, "ingame", raise); }},
    };
    for (const Currency& currency : currencies) {
        std::vector<int> balancesSeen;
        EventManager::Ins().Register(currency.event,
                                     [&](const std::any&) { balancesSeen.push_back(currency.balance); });
        currency.balance = 0;
        // The steps give 20 (silent), 30, 30 (a negative amount adds nothing), 30 (50 is more than
        // there is), 20 (silent) and 0. The four that ask for the event therefore see 30, 30, 30,
        // 0, even where nothing changed.
        currency.add(20, false);
        currency.add(10, true);
        currency.add(-5, true);
        currency.remove(50, true);
        currency.remove(10, false);
        currency.remove(20, true);
        EXPECT_THAT(balancesSeen, ElementsAre(30, 30, 30, 0));
        // The handler refers to locals of this pass and has to be gone before they are.
        EventManager::Ins().Clear();

        // Adding 20 here would overflow an int, so the balance has to stop at INT_MAX.
        currency.balance = INT_MAX - 1;
        currency.add(20, false);
        EXPECT_EQ(currency.balance, INT_MAX);
    }
    // The refused 50 count too.
    EXPECT_EQ(player.CheckPointEndData.CoinSpend, 80);
    // 50 + 10 + 20 from the hints alone. Tickets went through the same steps, so counting them too
    // would give 160.
    EXPECT_EQ(player.CheckPointEndData.BoosterSpend, 80);
}

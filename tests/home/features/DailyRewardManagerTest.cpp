/*
 * Checks the claim rules of the daily reward manager by calling it directly, with a small tuning
 * and a clock that the tests move by hand. Claims change the counts and ready times in
 * DailyRewardPref, credit the player in GamePref and raise currency events, which a counter
 * collects. The badge number from GetNotiCount sums up what is ready: one for the free reward and
 * one for the next rung of the advert ladder. The fixture does not step the world, so a test that
 * needs the check made at start has to step itself.
 */
#include <gmock/gmock.h>

#include <climits>

#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_reward/DailyRewardConf.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "shell/GamePref.h"
#include "tests/support/CurrencyEvents.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using namespace HomeFeatures::DailyReward;
using HomeFeatures::DailyQuest::DailyQuestManager;
using testing::ElementsAre;

namespace {

const DateTime Morning(2026, 3, 3, 9, 0);

// Gives each test a fresh world at 09:00, a free reward of 25 coins and a ladder of three rungs.
class DailyRewardManagerTest : public testing::Test {
protected:
    // The tuning is replaced after the managers spawn but before any step. That works because the
    // tuning is judged on the first step.
    DailyRewardManagerTest() {
        world.SetDeviceClock(Morning);
        SpawnClockManagers();
        DailyRewardConf& conf = DailyRewardConf::Ins();
        conf.FreeRewardConfig = {RewardType::Coin, 25};
        // The Booster1 rung is credited as a hint, which the ladder test reads from HintCount.
        conf.AdRewardConfigs = {{RewardType::Coin, 50}, {RewardType::Booster1, 1}, {RewardType::Ticket, 1}};
    }

    static DailyRewardManager& Manager() { return *DailyRewardManager::Ins(); }
    static DailyRewardPref& Pref() { return DailyRewardPref::Ins(); }

    // Declared before the event counter, so the world is built first and destroyed last.
    TestWorld world;
    CurrencyEvents raised;
};

}  // namespace

// A ready time that was never set is stored as the text of the smallest date, which lies before
// any clock used here, so both rewards are ready.
TEST_F(DailyRewardManagerTest, FreshTheFreeRewardAndTheFirstRungAreReady) {
    EXPECT_EQ(Pref().nextFreeTime, "01/01/0001 00:00:00");
    EXPECT_EQ(Pref().NextAdTime(), DateTime::MinValue());
    EXPECT_EQ(Manager().GetNotiCount(), 2);
}

// The badge counts the free reward before claims one to five only, but the sixth claim still goes
// through and pays. After six claims the player has 6 * 25 = 150 coins.
TEST_F(DailyRewardManagerTest, TheBadgeCountsFreeAmountClaimsWhileTheDayAllowsOneMore) {
    for (int claim = 1; claim <= 6; ++claim) {
        SCOPED_TRACE(claim);
        EXPECT_EQ(Manager().GetNotiCount(), claim <= 5 ? 2 : 1) << "before the claim";
        const DateTime now = DeviceClock::Now();
        Manager().CollectFreeReward();
        // The record keeps the time as text with whole seconds, so the expected value takes the
        // same way through text before the two are compared.
        EXPECT_EQ(Pref().NextFreeTime(), DateTime::Parse(now.AddHours(1).ToString()));
        EXPECT_EQ(Manager().GetNotiCount(), 1) << "the free reward counts down";
        // At exactly one hour the reward is still waiting; the extra second set below makes it
        // ready for the next round.
        world.SetDeviceClock(now.AddHours(1));
        EXPECT_EQ(Manager().GetNotiCount(), 1) << "ready only after its time";
        world.SetDeviceClock(now.AddHours(1).AddSeconds(1));
    }
    EXPECT_EQ(Pref().FreeClaimedCount, 6);
    EXPECT_EQ(GamePref::Ins().CoinCount, 6 * 25);
    EXPECT_EQ(raised.coins, 6);
}

// Each claim pays the current rung, moves the index on and starts a wait of 300 seconds. The claim
// type passed in does not change what is paid.
TEST_F(DailyRewardManagerTest, TheLadderIsClaimedInOrderAndEndsWithoutABadge) {
    // Holds the running totals after a claim, not what that claim adds.
    struct Rung {
        const char* claimType;
        int coins, hints, tickets;
        int coinEvents, ticketEvents;
    };
    // The second rung leaves the coins at 50 and takes the hints from 1 to 2; the third adds one
    // ticket and the first ticket event.
    const Rung rungs[] = {{"ad", 50, 1, 0, 1, 0}, {"ticket", 50, 2, 0, 1, 0}, {"ad", 50, 2, 1, 1, 1}};
    GamePref::Ins().HintCount = 1;
    DateTime now = Morning;
    for (const Rung& rung : rungs) {
        Manager().CollectAdReward(rung.claimType);
        EXPECT_EQ(Pref().NextAdTime(), now.AddSeconds(300));
        EXPECT_EQ(GamePref::Ins().CoinCount, rung.coins);
        EXPECT_EQ(GamePref::Ins().HintCount, rung.hints);
        EXPECT_EQ(GamePref::Ins().TicketCount, rung.tickets);
        EXPECT_EQ(raised.coins, rung.coinEvents);
        EXPECT_EQ(raised.tickets, rung.ticketEvents);
        // One second more than the wait, so the next rung is ready when the loop comes round.
        now = now.AddSeconds(301);
        world.SetDeviceClock(now);
    }
    EXPECT_EQ(raised.hints, 0) << "hints are credited without the event";
    EXPECT_EQ(Pref().AdRewardIndex, 3);
    EXPECT_EQ(Manager().GetNotiCount(), 1) << "only the free reward";
    // An index of 3 is one past the last rung. Another claim must neither read beyond the list nor
    // move the index.
    Manager().CollectAdReward("ad");
    EXPECT_EQ(Pref().AdRewardIndex, 3) << "nothing past the ladder";
}

// Claims at 23:30 set the free reward to 00:30 and the advert to 23:35. One second past midnight
// only the advert is ready, so the badge is 1.
TEST_F(DailyRewardManagerTest, TheDayChangeRestartsTheCountsButNotACooldownOverMidnight) {
    world.SetDeviceClock(DateTime(2026, 3, 3, 23, 30));
    Manager().CollectFreeReward();
    Manager().CollectAdReward("ad");
    world.SetDeviceClock(DateTime(2026, 3, 4, 0, 0, 1));
    Manager().OnNewDay();
    EXPECT_EQ(Pref().FreeClaimedCount, 0);
    EXPECT_EQ(Pref().AdRewardIndex, 0);
    EXPECT_EQ(Pref().NextFreeTime(), DateTime(2026, 3, 4, 0, 30));
    EXPECT_EQ(Manager().GetNotiCount(), 1) << "the advert's five minutes have passed, the free hour has not";
}

TEST_F(DailyRewardManagerTest, OnlyCoinsHintsAndTicketsCanBeGranted) {
    Manager().CollectReward({RewardType::FreeSpin, 1}, "free");
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("Invalid Type"));
}

// Text that is no date reads as the smallest date, so a damaged record leaves the reward claimable
// and does not block it.
TEST_F(DailyRewardManagerTest, AnUnreadableReadyTimeCountsAsPassed) {
    Pref().nextFreeTime = "tomorrow, maybe";
    EXPECT_EQ(Pref().NextFreeTime(), DateTime::MinValue());
    EXPECT_EQ(Manager().GetNotiCount(), 2);
}

// A negative delay stops the whole feature: the badge falls to 0, so the advert rung is withheld
// too although its own tuning was not touched.
TEST_F(DailyRewardManagerTest, ABrokenTuningIsNamedOnceAtStartAndClaimsNothing) {
    DailyRewardConf::Ins().FreeDelay = -1;
    world.Step();
    EXPECT_EQ(world.Logs().Errors().size(), 1u);
    Manager().CollectFreeReward();
    EXPECT_EQ(Pref().FreeClaimedCount, 0);
    EXPECT_EQ(Manager().GetNotiCount(), 0);
}

// One more claim would overflow INT_MAX, and -4 would index before the ladder. Both claims are
// refused, and the stored values stay as they are without being pulled into range.
TEST_F(DailyRewardManagerTest, StoredCountsOutsideTheDayClaimNothing) {
    Pref().FreeClaimedCount = INT_MAX;
    Pref().AdRewardIndex = -4;
    Manager().CollectFreeReward();
    Manager().CollectAdReward("ad");
    EXPECT_EQ(Pref().FreeClaimedCount, INT_MAX);
    EXPECT_EQ(Pref().AdRewardIndex, -4);
    EXPECT_EQ(GamePref::Ins().CoinCount, 0);
    EXPECT_EQ(Manager().GetNotiCount(), 0);
}

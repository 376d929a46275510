/*
 * Exercises the daily quest rules without any screen, calling the manager directly on a small
 * tuning. Progress fills a quest, claiming it may give XP, and XP opens weekly tiers, of which
 * ClaimedRewardIndex names the last one granted, -1 being none. A day change is the device clock
 * set forward followed by OnNewDay, which resets the quests and, once EndTime has come, the week
 * as well. Many cases write the stored record first, so that each starts from a known state.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/clock/Times.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "shell/GamePref.h"
#include "tests/support/CurrencyEvents.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using namespace HomeFeatures::DailyQuest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

RewardConfig Coins(int amount) { return {RewardType::Coin, amount}; }
RewardConfig Hints(int amount) { return {RewardType::Booster1, amount}; }
RewardConfig XP(int amount) { return {RewardType::QuestXP, amount}; }

// Tiers at 100, 250 and 450, each granting hints of its number, and two quests.
class DailyQuestManagerTest : public testing::Test {
protected:
    DailyQuestManagerTest() {
        // Set before the managers exist, because the first record takes its login day and the end
        // of its week from the clock: 3 March plus seven days is midnight on 10 March.
        world.SetDeviceClock(DateTime(2026, 3, 3, 10, 0));
        SpawnClockManagers();
        DailyQuestConf& conf = DailyQuestConf::Ins();
        conf.QuestConfigDict = {{QuestType::CompleteSticker, {10, {Coins(15), XP(30)}}},
                                {QuestType::Login, {1, {Hints(1)}}}};
        // The second number is the tier's width and has to agree with the milestones: 100 + 150 =
        // 250, and 250 + 200 = 450.
        conf.XPRewardConfigs = {{100, 100, {Hints(1)}}, {250, 150, {Hints(2)}}, {450, 200, {Hints(3)}}};
    }

    static DailyQuestManager& Manager() { return *DailyQuestManager::Ins(); }
    static DailyQuestPref& Pref() { return DailyQuestPref::Ins(); }
    static int HintCount() { return GamePref::Ins().HintCount; }

    // The day change, at that moment.
    void NewDayAt(DateTime now) {
        // The clock goes first, since OnNewDay judges the week by the current time.
        world.SetDeviceClock(now);
        Manager().OnNewDay();
    }

    // Declared ahead of the world, so the time zone is in force before the world is built and
    // until after it is gone.
    const ScopedTimeZone zone{"Asia/Tokyo"};
    TestWorld world;
    CurrencyEvents raised;
};

}  // namespace

TEST_F(DailyQuestManagerTest, AFreshRecordEndsItsWeekInSevenDaysAndHasLoggedInToday) {
    EXPECT_EQ(Pref().EndTime.Time(), DateTime(2026, 3, 10));
    EXPECT_EQ(Pref().QuestDataDict.Find(QuestType::Login)->Current, 1);
    // The login quest has a target of 1 and is already full, so one claim is waiting.
    EXPECT_EQ(Manager().GetNotiCount(), 1);

    NewDayAt(DateTime(2026, 3, 4, 0, 0, 1));
    EXPECT_EQ(Pref().QuestDataDict.Find(QuestType::Login)->Current, 1) << "reset to 0, then today's login";
    EXPECT_EQ(world.Logs().Count("New week"), 0);
}

TEST_F(DailyQuestManagerTest, ProgressStopsAtTheTargetAndAClaimHoldsUntilTheNextDay) {
    Manager().DoQuest(QuestType::Revive, 3);
    EXPECT_FALSE(Pref().QuestDataDict.ContainsKey(QuestType::Revive)) << "not a quest today";

    // One short of the target: the first step reaches 10 and the second is held there.
    Pref().QuestDataDict[QuestType::CompleteSticker].Current = 9;
    for (int expected : {10, 10}) {
        Manager().DoQuest(QuestType::CompleteSticker, 1);
        EXPECT_EQ(Pref().QuestDataDict[QuestType::CompleteSticker].Current, expected);
    }
    // The login and the full sticker quest both wait to be claimed; claiming the second brings the
    // count back to 1.
    EXPECT_EQ(Manager().GetNotiCount(), 2);

    const int coins = GamePref::Ins().CoinCount;
    Manager().CollectReward(QuestType::CompleteSticker);
    Manager().CollectReward(QuestType::CompleteSticker);
    EXPECT_EQ(GamePref::Ins().CoinCount, coins + 15) << "claimed once";
    EXPECT_EQ(raised.coins, 1);
    EXPECT_EQ(Pref().CurrentXP, 30);
    EXPECT_EQ(Manager().GetNotiCount(), 1);

    // Puts the progress back below the target, so only the claimed mark can stop the next step.
    Pref().QuestDataDict[QuestType::CompleteSticker].Current = 4;
    Manager().DoQuest(QuestType::CompleteSticker, 1);
    EXPECT_EQ(Pref().QuestDataDict[QuestType::CompleteSticker].Current, 4) << "claimed quests ignore progress";
    NewDayAt(DateTime(2026, 3, 4, 8, 0));
    Manager().DoQuest(QuestType::CompleteSticker, 1);
    // The stored 4 was cleared by the new day, so a single step gives 1 and not 5.
    EXPECT_EQ(Pref().QuestDataDict[QuestType::CompleteSticker].Current, 1);
    EXPECT_FALSE(Pref().QuestDataDict[QuestType::CompleteSticker].IsRewardClaimed);
}

TEST_F(DailyQuestManagerTest, TiersAreGrantedInOrderOnceAWeekAndXPStopsAtTheLastMilestone) {
    struct Case {
        int xp, claimed, gain;
        int expectedXP, expectedClaimed, hintsGranted;
    };
    const Case cases[] = {
        {230, 0, 30, 260, 1, 2},  // the second tier
        {440, 1, 30, 450, 2, 3},  // held at the top
        {450, 2, 30, 450, 2, 0},  // nothing more
        {0, -1, 460, 450, 2, 6},  // every tier, in one go
    };
    // In the first case 230 + 30 = 260 passes 250, so the index goes from 0 to 1 and the second
    // tier gives 2 hints. In the second, 470 is held at 450 and gives 3. The last starts from -1
    // and collects 1 + 2 + 3 = 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        Pref().CurrentXP = c.xp;
        Pref().ClaimedRewardIndex = c.claimed;
        const int hints = HintCount();
        Manager().CollectXP(c.gain);
        EXPECT_EQ(Pref().CurrentXP, c.expectedXP);
        Manager().CollectXPReward();
        // A repeated call must grant nothing, as the hints are compared only after both.
        Manager().CollectXPReward();
        EXPECT_EQ(Pref().ClaimedRewardIndex, c.expectedClaimed);
        EXPECT_EQ(HintCount() - hints, c.hintsGranted);
    }
    EXPECT_EQ(raised.hints, 0) << "hints are credited without the event";
}

TEST_F(DailyQuestManagerTest, ANewWeekStaysOnTheGridOfTheFirstEnd) {
    struct Case {
        DateTime endTime, dayChange;
        DateTime expectedEnd;
        int newWeeks;
    };
    // The end moves in whole weeks from the old one. A change on 20 March goes past 15 March to 22
    // March, not to seven days after the change, and still counts as one new week. Five seconds
    // past the end is enough to start a week; an hour before it, XP and index stay.
    const Case cases[] = {
        {DateTime(2026, 3, 8), DateTime(2026, 3, 8, 0, 0, 5), DateTime(2026, 3, 15), 1},
        {DateTime(2026, 3, 8), DateTime(2026, 3, 20, 9, 0), DateTime(2026, 3, 22), 1},
        {DateTime(2026, 3, 8), DateTime(2026, 3, 7, 23, 0), DateTime(2026, 3, 8), 0},
    };
    for (const Case& c : cases) {
        world.Logs().Clear();
        Pref().EndTime.SetTime(c.endTime);
        Pref().CurrentXP = 120;
        Pref().ClaimedRewardIndex = 0;
        NewDayAt(c.dayChange);
        EXPECT_EQ(Pref().EndTime.Time(), c.expectedEnd) << c.dayChange.ToString();
        EXPECT_EQ(world.Logs().Count("New week"), c.newWeeks);
        EXPECT_EQ(Pref().CurrentXP, c.newWeeks ? 0 : 120);
        EXPECT_EQ(Pref().ClaimedRewardIndex, c.newWeeks ? -1 : 0);
    }
}

TEST_F(DailyQuestManagerTest, YesterdaysTierIsGrantedBeforeTheWeekRestarts) {
    Pref().EndTime.SetTime(DateTime(2026, 3, 8));
    // 260 is past the second milestone while only the first tier is claimed, so 2 hints are still
    // owed. Clearing the XP before granting them would lose them.
    Pref().CurrentXP = 260;
    Pref().ClaimedRewardIndex = 0;
    const int hints = HintCount();
    NewDayAt(DateTime(2026, 3, 8, 0, 0, 5));
    EXPECT_EQ(HintCount() - hints, 2);
    EXPECT_EQ(Pref().CurrentXP, 0);
}

TEST_F(DailyQuestManagerTest, ARewardOfAnotherTypeIsNamedAndGivesNothing) {
    const int coins = GamePref::Ins().CoinCount;
    Manager().CollectReward(RewardConfig{RewardType::UnlimitedLife, 600});
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("Not support reward type: UnlimitedLife"));
    EXPECT_EQ(GamePref::Ins().CoinCount, coins);
}

TEST_F(DailyQuestManagerTest, ABrokenTuningIsNamedOnceAtStartAndLeavesTheFeatureIdle) {
    struct Case {
        const char* broken;
        std::function<void(DailyQuestConf&)> breakIt;
    };
    const Case cases[] = {
        {"no tier", [](DailyQuestConf& conf) { conf.XPRewardConfigs.clear(); }},
        {"a width", [](DailyQuestConf& conf) { conf.XPRewardConfigs[1].XPRequired = 100; }},
        {"a target", [](DailyQuestConf& conf) { conf.QuestConfigDict[QuestType::Login].Target = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken);
        // Each case breaks the shared tuning in place, so a copy is kept and put back for the next
        // one.
        DailyQuestConf saved = DailyQuestConf::Ins();
        c.breakIt(DailyQuestConf::Ins());
        world.Logs().Clear();
        // Checks the tuning again and logs its single error. The calls that follow must do nothing
        // and add no further error, or the count at the end would exceed one.
        Manager().Init();
        EXPECT_EQ(world.Logs().Errors().size(), 1u);
        Pref().QuestDataDict[QuestType::CompleteSticker].Current = 0;
        Manager().DoQuest(QuestType::CompleteSticker, 1);
        Manager().CollectXP(50);
        Manager().OnNewDay();
        EXPECT_EQ(Pref().QuestDataDict[QuestType::CompleteSticker].Current, 0);
        EXPECT_EQ(Manager().GetNotiCount(), 0);
        EXPECT_EQ(world.Logs().Errors().size(), 1u);
        DailyQuestConf::Ins() = saved;
    }
}

TEST_F(DailyQuestManagerTest, StoredAndReportedExtremesStayInsideTheirBounds) {
    Pref().QuestDataDict[QuestType::CompleteSticker].Current = 5;
    // A plain 5 + INT_MAX would overflow an int, so the amount has to be limited before or while
    // it is added.
    Manager().DoQuest(QuestType::CompleteSticker, INT_MAX);
    EXPECT_EQ(Pref().QuestDataDict[QuestType::CompleteSticker].Current, 10);

    Pref().CurrentXP = 440;
    Manager().CollectXP(INT_MAX);
    EXPECT_EQ(Pref().CurrentXP, 450);

    const int hints = HintCount();
    // An index above the last tier leaves nothing to grant. INT_MIN then counts as none claimed,
    // and with 450 XP all three tiers pay out: 1 + 2 + 3 = 6.
    Pref().ClaimedRewardIndex = INT_MAX;
    Manager().CollectXPReward();
    Pref().ClaimedRewardIndex = INT_MIN;
    Manager().CollectXPReward();
    EXPECT_EQ(Pref().ClaimedRewardIndex, 2);
    EXPECT_EQ(HintCount() - hints, 6) << "a stored index below the first tier starts from it";
}

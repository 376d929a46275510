/*
 * Runs the game through several starts on one save folder, moving the device clock in between, and
 * checks which daily counts go back to zero and which values outlive the day. A start sets the
 * clock, spawns the managers, fetches the time and steps once; quitting saves, so the next start
 * reads what the last one stored. The evidence is the number of "New day triggered!" and "New
 * week" log lines together with the stored reward, quest and retention values.
 */
#include <gmock/gmock.h>

#include "core/clock/DateTimeExtensions.h"
#include "core/clock/Times.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "platform/prefs.h"
#include "shell/GamePref.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using namespace HomeFeatures;
using DailyQuest::DailyQuestPref;
using DailyQuest::QuestType;
using DailyReward::DailyRewardManager;
using DailyReward::DailyRewardPref;
using testing::IsEmpty;

namespace {

// A run on the shipped tuning whose clock is established at `now`.
void StartRunAt(TestWorld& world, DateTime now) {
    // The clock is set before the managers spawn, so none of them can read another time while
    // starting.
    world.SetDeviceClock(now);
    SpawnClockManagers();
    Times::Ins()->FetchTime();
    world.Step();
}

// Quits, which saves, and starts again on the same folder.
void RestartAt(TestWorld& world, DateTime now) {
    world.Quit();
    world.Restart();
    // Clearing here limits later log counts to the new start; lines from the run before would
    // otherwise add to them.
    world.Logs().Clear();
    StartRunAt(world, now);
}

}  // namespace

// Two dates pass between the starts, from 3 March 22:00 to 5 March 00:00:10, yet one reset is
// expected, not one for each date.
TEST(DailyReset, TheFirstRunResetsNothingAndADayChangeTwoDaysLaterResetsEachOnce) {
    TestWorld world;
    StartRunAt(world, DateTime(2026, 3, 3, 22, 0));
    EXPECT_EQ(world.Logs().Count("New day triggered!"), 0);
    DailyRewardPref& reward = DailyRewardPref::Ins();
    // The values set here differ from those of a fresh day, so a reset that skips one of them
    // shows up below.
    reward.FreeClaimedCount = 3;
    reward.AdRewardIndex = 2;
    reward.SetNextFreeTime(DateTime(2026, 3, 5, 0, 30));  // a cooldown running over midnight
    DailyQuestPref& quests = DailyQuestPref::Ins();
    quests.QuestDataDict[QuestType::CompleteLevel] = {3, true};
    quests.QuestDataDict[QuestType::CompleteSticker] = {12, false};
    // A further step on the same date must leave the counts alone.
    world.Step();
    EXPECT_EQ(DailyRewardPref::Ins().FreeClaimedCount, 3);
    world.Quit();

    world.Restart();
    world.Logs().Clear();
    StartRunAt(world, DateTime(2026, 3, 5, 0, 0, 10));
    // Extra steps would expose a reset that repeats on later frames.
    world.Step(3);
    EXPECT_EQ(world.Logs().Count("New day triggered!"), 1);
    EXPECT_EQ(world.Logs().Count("New week"), 0);
    // Retention goes up by one for the day change and not by the two dates passed.
    EXPECT_EQ(GamePref::Ins().DayRetention, 1);

    EXPECT_EQ(DailyRewardPref::Ins().FreeClaimedCount, 0);
    EXPECT_EQ(DailyRewardPref::Ins().AdRewardIndex, 0);
    // The ready time is a moment and not a count of the day, so the reset keeps it.
    EXPECT_EQ(DailyRewardPref::Ins().NextFreeTime(), DateTime(2026, 3, 5, 0, 30));
    EXPECT_EQ(DailyRewardManager::Ins()->GetNotiCount(), 1) << "the free reward waits for its cooldown";

    const auto& restarted = DailyQuestPref::Ins().QuestDataDict;
    // Login stands at 1 and not 0 because the start that resets the quests also counts as that
    // day's login.
    EXPECT_EQ(restarted.Find(QuestType::Login)->Current, 1);
    for (QuestType type : {QuestType::CompleteLevel, QuestType::CompleteSticker}) {
        EXPECT_EQ(restarted.Find(type)->Current, 0);
        EXPECT_FALSE(restarted.Find(type)->IsRewardClaimed);
    }
}

// A device whose clock reads outside the counted years keeps what that clock wrote and counts its own days. Once the
// clock is set right, the dates it wrote are refused, and one day change writes readable ones.
TEST(DailyReset, AClockOutsideTheCountedYearsCountsItsOwnDaysUntilItIsSetRight) {
    // One clock lies a year before the earliest counted year, the other thirteen years past the
    // latest one.
    const DateTime clocks[] = {
        DateTime(DateTimeExtensions::EarliestPlausible().Year() - 1, 6, 15, 8, 0),
        DateTime(DateTimeExtensions::LatestPlausible().Year() + 13, 6, 15, 8, 0),
    };
    for (const DateTime morning : clocks) {
        SCOPED_TRACE(morning.ToString());
        TestWorld world;
        StartRunAt(world, morning);
        DailyRewardManager::Ins()->CollectFreeReward();
        // The raw stored text is kept, so the check after each restart also proves that a time
        // outside the counted years is still read back unchanged.
        const std::string freeReady = DailyRewardPref::Ins().nextFreeTime;
        DailyQuestPref::Ins().CurrentXP = 30;
        const DateTime weekEnd = DailyQuestPref::Ins().EndTime.Time();
        // The week ends at midnight seven dates on: a start on 15 June at 08:00 gives 22 June
        // 00:00.
        EXPECT_EQ(weekEnd, morning.Date().AddDays(7));

        // Two more starts that day: the free reward cools down for an hour, then is ready again.
        for (const auto& [hours, badge] : {std::pair{0.5, 1}, {12.0, 2}}) {
            // The claim at 08:00 is ready again at 09:00. The start at 08:30 therefore shows only
            // the advert rung, a badge of 1, and the one at 20:00 shows both, a badge of 2.
            RestartAt(world, morning.AddHours(hours));
            EXPECT_EQ(world.Logs().Count("New day triggered!"), 0);
            EXPECT_THAT(world.Logs().Errors(), IsEmpty());
            EXPECT_EQ(Prefs::GetString("LastDate"), morning.Date().ToString());
            EXPECT_EQ(DailyRewardPref::Ins().NextFreeTime().ToString(), freeReady);
            EXPECT_EQ(DailyRewardPref::Ins().FreeClaimedCount, 1);
            EXPECT_EQ(DailyRewardManager::Ins()->GetNotiCount(), badge);
            EXPECT_EQ(DailyQuestPref::Ins().EndTime.Time(), weekEnd);
        }

        RestartAt(world, morning.AddDays(1));
        EXPECT_EQ(world.Logs().Count("New day triggered!"), 1);
        EXPECT_EQ(world.Logs().Count("New week"), 0);
        EXPECT_THAT(world.Logs().Errors(), IsEmpty());
        EXPECT_EQ(GamePref::Ins().DayRetention, 1);
        EXPECT_EQ(Prefs::GetString("LastDate"), morning.Date().AddDays(1).ToString());
        EXPECT_EQ(DailyRewardPref::Ins().FreeClaimedCount, 0);
        // XP belongs to the week, so the day change that clears the claim count leaves it at 30.
        EXPECT_EQ(DailyQuestPref::Ins().CurrentXP, 30);
        EXPECT_EQ(DailyQuestPref::Ins().EndTime.Time(), weekEnd);

        const DateTime setRight(2026, 3, 3, 9, 0);
        RestartAt(world, setRight);
        EXPECT_EQ(world.Logs().Count("New day triggered!"), 1);
        EXPECT_EQ(world.Logs().Count("New week"), 1);
        EXPECT_EQ(Prefs::GetString("LastDate"), setRight.Date().ToString());
        // The ready times left by the wrong clock no longer hold anything back, even those of the
        // late clock, which lie years ahead of 2026.
        EXPECT_EQ(DailyRewardManager::Ins()->GetNotiCount(), 2);
        // The new week must end after the corrected time and at most seven dates on, here no later
        // than 10 March 00:00.
        EXPECT_GT(DailyQuestPref::Ins().EndTime.Time(), setRight);
        EXPECT_LE(DailyQuestPref::Ins().EndTime.Time(), setRight.Date().AddDays(7));

        // An hour later on the same date nothing may reset again, which shows that the previous
        // start stored dates that can be read.
        RestartAt(world, setRight.AddHours(1));
        EXPECT_EQ(world.Logs().Count("New day triggered!"), 0);
        EXPECT_THAT(world.Logs().Errors(), IsEmpty());
    }
}

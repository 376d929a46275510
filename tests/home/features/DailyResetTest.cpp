#include <gmock/gmock.h>

#include "core/clock/Times.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "shell/GamePref.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using namespace HomeFeatures;
using DailyQuest::DailyQuestPref;
using DailyQuest::QuestType;
using DailyReward::DailyRewardPref;

namespace {

// A run on the shipped tuning whose clock is established at `now`.
void StartRunAt(TestWorld& world, DateTime now) {
    world.SetDeviceClock(now);
    SpawnClockManagers();
    Times::Ins()->FetchTime();
    world.Step();
}

}  // namespace

TEST(DailyReset, TheFirstRunResetsNothingAndADayChangeTwoDaysLaterResetsEachOnce) {
    TestWorld world;
    StartRunAt(world, DateTime(2026, 3, 3, 22, 0));
    EXPECT_EQ(world.Logs().Count("New day triggered!"), 0);
    DailyRewardPref& reward = DailyRewardPref::Ins();
    reward.FreeClaimedCount = 3;
    reward.AdRewardIndex = 2;
    reward.SetNextFreeTime(DateTime(2026, 3, 5, 0, 30));  // a cooldown running over midnight
    DailyQuestPref& quests = DailyQuestPref::Ins();
    quests.QuestDataDict[QuestType::CompleteLevel] = {3, true};
    quests.QuestDataDict[QuestType::CompleteSticker] = {12, false};
    world.Step();
    EXPECT_EQ(DailyRewardPref::Ins().FreeClaimedCount, 3);
    world.Quit();

    world.Restart();
    world.Logs().Clear();
    StartRunAt(world, DateTime(2026, 3, 5, 0, 0, 10));
    world.Step(3);
    EXPECT_EQ(world.Logs().Count("New day triggered!"), 1);
    EXPECT_EQ(world.Logs().Count("New week"), 0);
    EXPECT_EQ(GamePref::Ins().DayRetention, 1);

    EXPECT_EQ(DailyRewardPref::Ins().FreeClaimedCount, 0);
    EXPECT_EQ(DailyRewardPref::Ins().AdRewardIndex, 0);
    EXPECT_EQ(DailyRewardPref::Ins().NextFreeTime(), DateTime(2026, 3, 5, 0, 30));
    EXPECT_EQ(DailyReward::DailyRewardManager::Ins()->GetNotiCount(), 1) << "the free reward waits for its cooldown";

    const auto& restarted = DailyQuestPref::Ins().QuestDataDict;
    EXPECT_EQ(restarted.Find(QuestType::Login)->Current, 1);
    for (QuestType type : {QuestType::CompleteLevel, QuestType::CompleteSticker}) {
        EXPECT_EQ(restarted.Find(type)->Current, 0);
        EXPECT_FALSE(restarted.Find(type)->IsRewardClaimed);
    }
}

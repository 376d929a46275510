#include <benchmark/benchmark.h>

#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "shell/GamePref.h"
#include "shell/PrefsSaver.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

// One save point of a player with 100 rooms in progress, down to the database.
static void SaveWith100RoomStates(benchmark::State& state) {
    TestWorld world;
    SpawnClockManagers();
    // Every record that a save point writes is one that was read.
    HomeFeatures::DailyQuest::DailyQuestPref::Ins();
    HomeFeatures::DailyReward::DailyRewardPref::Ins();
    GamePref& player = GamePref::Ins();
    const std::vector<int> placed = {0, 3, 1, 7, 4, 9, 2, 11};
    for (int id = 0; id < 100; ++id)
        player.RoomStateDict[id] = std::make_shared<RoomState>(RoomState{false, 1, 14, 30, placed, placed});

    for (auto _ : state) {
        ++player.CoinCount;  // an unchanged record would not be written
        PrefsSaver::Ins()->Save();
    }
}
BENCHMARK(SaveWith100RoomStates)->Unit(benchmark::kMillisecond)->UseRealTime();

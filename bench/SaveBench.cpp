#include <benchmark/benchmark.h>

#include "home/features/daily_login/DailyLoginPref.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "home/features/lucky_spin/SpinPref.h"
#include "home/features/profile/ProfilePref.h"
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
    auto& spins = HomeFeatures::LuckySpin::SpinPref::Ins();
    auto& login = HomeFeatures::DailyLogin::DailyLoginPref::Ins();
    auto& profile = HomeFeatures::Profile::ProfilePref::Ins();
    profile.Name = std::string(200, 'n');
    GamePref& player = GamePref::Ins();
    const std::vector<int> placed = {0, 3, 1, 7, 4, 9, 2, 11};
    for (int id = 0; id < 100; ++id)
        player.RoomStateDict[id] = std::make_shared<RoomState>(RoomState{false, 1, 14, 30, placed, placed});

    for (auto _ : state) {
        // An unchanged record would not be written.
        ++player.CoinCount;
        ++spins.LevelCount;
        login.CollectIndex = (login.CollectIndex + 1) % 7;
        profile.AvatarIndex = (profile.AvatarIndex + 1) % 8;
        PrefsSaver::Ins()->Save();
    }
}
BENCHMARK(SaveWith100RoomStates)->Unit(benchmark::kMillisecond)->UseRealTime();

#include <benchmark/benchmark.h>

#include "shell/GamePref.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/features/lucky_spin/SpinPref.h"
#include "home/features/profile/ProfilePref.h"
#include "shell/PrefsSaver.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

namespace {

GamePref& PlayerWith100RoomStates() {
    GamePref& player = GamePref::Ins();
    const std::vector<int> placed = {0, 3, 1, 7, 4, 9, 2, 11};
    for (int id = 0; id < 100; ++id)
        player.RoomStateDict[id] = std::make_shared<RoomState>(RoomState{false, 1, 14, 30, placed, placed});
    return player;
}

}  // namespace

// One save point of a player with 100 rooms in progress, down to the database.
static void SaveWith100RoomStates(benchmark::State& state) {
    TestWorld world;
    SpawnRecordManagers();
    GamePref& player = PlayerWith100RoomStates();

    for (auto _ : state) {
        ++player.CoinCount;  // an unchanged record would not be written
        PrefsSaver::Ins()->Save();
    }
}
BENCHMARK(SaveWith100RoomStates)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with every feature record read and changed, so that each is written.
static void SaveEveryRecordWith100RoomStates(benchmark::State& state) {
    TestWorld world;
    SpawnRecordManagers();
    GamePref& player = PlayerWith100RoomStates();
    auto& spins = HomeFeatures::LuckySpin::SpinPref::Ins();
    auto& login = HomeFeatures::DailyLogin::DailyLoginPref::Ins();
    auto& profile = HomeFeatures::Profile::ProfilePref::Ins();
    profile.Name = std::string(200, 'n');

    for (auto _ : state) {
        ++player.CoinCount;
        ++spins.LevelCount;
        login.CollectIndex = (login.CollectIndex + 1) % 7;
        ++profile.AvatarIndex;
        PrefsSaver::Ins()->Save();
    }
}
BENCHMARK(SaveEveryRecordWith100RoomStates)->Unit(benchmark::kMillisecond)->UseRealTime();

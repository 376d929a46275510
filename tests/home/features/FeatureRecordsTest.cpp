/*
 * Pins down the stored text of the spin, login and profile records, and the checks that keep a
 * feature with a broken tuning idle. The record test plays two runs on one folder, quitting and
 * restarting after each so that it reads what was really saved. The tuning tests damage a valid
 * configuration and compare the message that names the problem.
 */
#include <gmock/gmock.h>

#include "home/features/daily_login/DailyLoginConf.h"
#include "home/features/daily_login/DailyLoginManager.h"
#include "home/features/daily_login/PopupDailyLogin.h"
#include "home/features/lucky_spin/SpinConf.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "platform/prefs.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SpawnDataManagers.h"

using namespace HomeFeatures;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The keys are written out here, so renaming a record, which would lose players' saved data, fails
// the test.
constexpr const char* SpinKey = "HomeFeatures.LuckySpin.SpinPref";
constexpr const char* LoginKey = "HomeFeatures.DailyLogin.DailyLoginPref";
constexpr const char* ProfileKey = "HomeFeatures.Profile.ProfilePref";

}  // namespace

// The first run quits once the game is playable and must leave no record; the second goes on to
// home and must leave all three.
TEST(FeatureRecords, AFirstRunThatReachesHomeStoresEachRecordInItsFormatAndOneThatDoesNotStoresNone) {
    GameWorld world;
    world.SetDeviceClock(DateTime(2031, 3, 10, 9, 0, 0));
    world.Launch();
    world.StepUntilPlayable();
    world.Quit();
    world.Restart();
    for (const char* key : {SpinKey, LoginKey, ProfileKey}) EXPECT_FALSE(Prefs::HasKey(key)) << key;

    world.SetDeviceClock(DateTime(2031, 3, 10, 9, 5, 0));
    // Level index 2 is level 3, where the shipped tuning unlocks the wheel.
    world.Launch([](GamePref& player) { player.LevelIndex = 2; });
    world.StepUntilHome();
    // Waiting for the login popup matters for the record: it is stored with IsTodaySuggested
    // already true.
    world.StepUntilPopup<DailyLogin::PopupDailyLogin>();
    world.Quit();
    world.Restart();
    // The comparison is of whole strings, so the order of the fields and the lack of spaces are
    // part of the format.
    EXPECT_EQ(Prefs::GetString(SpinKey), R"({"IsFirstSpin":true,"LevelCount":0,"FreeSpinCount":1})");
    EXPECT_EQ(Prefs::GetString(LoginKey), R"({"IsTodaySuggested":true,"TodayCollectState":0,"CollectIndex":0})");
    EXPECT_EQ(Prefs::GetString(ProfileKey), R"({"AvatarIndex":0,"Name":"User6819"})");
}

// Problem returns an empty string for a usable tuning and otherwise a text with the numbers that
// disagree.
TEST(FeatureRecords, TheWheelsListsMustTieTogether) {
    TestWorld world;
    SpawnRecordManagers();
    // This is a copy, so the cases below never touch the shared configuration.
    const LuckySpin::SpinConf shipped = LuckySpin::SpinConf::Ins();
    EXPECT_EQ(shipped.Problem(LuckySpin::SpinManager::Pieces), "");
    struct Case {
        const char* expected;
        std::function<void(LuckySpin::SpinConf&)> breakIt;
    };
    // Fewer sets than segments are accepted, as the shipped 6 sets on 8 segments show, but none or
    // 9 are not. Clearing the sets also leaves 6 weights without a set; the expected text shows
    // that the segment check comes first. Index 6 is the first one past the valid 0 to 5.
    const Case cases[] = {
        {"0 reward sets for 8 segments", [](auto& conf) { conf.RewardSetConfigs.clear(); }},
        {"9 reward sets for 8 segments", [](auto& conf) { conf.RewardSetConfigs.resize(9, conf.RewardSetConfigs[0]); }},
        {"5 weights for 6 reward sets", [](auto& conf) { conf.Probabilities.pop_back(); }},
        {"a negative weight", [](auto& conf) { conf.Probabilities[1] = -1; }},
        {"the first spin's set 6 is not one of the 6", [](auto& conf) { conf.FirstSpinFixedIndex = 6; }},
        {"a reward set without 1 to 2 rewards", [](auto& conf) { conf.RewardSetConfigs[2].RewardConfigs.clear(); }},
        {"0 levels per spin", [](auto& conf) { conf.LevelsPerSpin = 0; }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy, so one breakage cannot hide behind the one before.
        LuckySpin::SpinConf conf = shipped;
        c.breakIt(conf);
        EXPECT_EQ(conf.Problem(LuckySpin::SpinManager::Pieces), c.expected);
    }
}

TEST(FeatureRecords, ABrokenTuningIsReportedOnceAtStartAndKeepsItsFeatureIdle) {
    TestWorld world;
    SpawnRecordManagers();
    // Both tunings are damaged before their managers spawn, so the managers never see a valid one.
    LuckySpin::SpinConf::Ins().Probabilities.clear();
    DailyLogin::DailyLoginConf::Ins().RewardSetConfigs.pop_back();
    world.Spawn<LuckySpin::SpinManager>();
    world.Spawn<DailyLogin::DailyLoginManager>();
    // The level is set far past the wheel's unlock level, so a locked wheel can only come from its
    // tuning.
    GamePref::Ins().LevelIndex = 20;
    world.Step(3);
    EXPECT_FALSE(LuckySpin::SpinManager::Ins()->IsEnabled());
    EXPECT_FALSE(DailyLogin::DailyLoginManager::Ins()->IsEnabled());
    EXPECT_FALSE(DailyLogin::DailyLoginManager::Ins()->IsDailySuggest());
    // ElementsAre demands exactly these two errors in this order; after three steps, a report made
    // on each frame would fail it.
    EXPECT_THAT(
        world.Logs().Errors(),
        ElementsAre(HasSubstr("SpinConf is broken, so the lucky spin stays locked: 0 weights for 6 reward sets"),
                    HasSubstr("DailyLoginConf is broken, so the daily login stays hidden: 6 reward sets for 7 days")));
}

/*
 * Launches the whole game with scripted remote values and checks which records change, in what
 * order the keys apply and when the adverts may start. The keys apply in a fixed sequence:
 * interstitial, app open, level order, connectivity, snap distance, free ticket level. A refused
 * value either leaves its own record alone and lets the later keys through, or ends the apply at
 * that point. Each case has a world of its own, since the records are shared by the whole game.
 */
#include <gmock/gmock.h>

#include "home/popups/PopupPremium.h"
#include "home/popups/PopupTicket.h"
#include "platform/prefs.h"
#include "platform/reachability.h"
#include "platform/records.h"
#include "platform/remoteconfig.h"
#include "platform/text.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"
#include "shell/GameConf.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/content/Assets.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/support/GameWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// Leaves out WinCount on purpose: a test below checks what a missing member becomes.
constexpr const char* InterstitialPolicy = R"({"EnableLevel":7,"InterstitialCappingMin":40})";
constexpr const char* AppOpenPolicy = R"({"ShowOnOpen":2,"Capping":45})";
constexpr const char* Connectivity = R"({"CheckOnOpen":false,"CheckOnPlay":true})";

AnalyticsManager& Sink() { return *AnalyticsManager::Ins(); }
bool IsFetchOver() { return Sink().FetchRemoteConfigDone; }
// Narrower than IsFetchOver: a failed fetch sets only the other flag. It does not promise that
// every key was applied, because an apply cut short by a bad value sets it too.
bool IsApplied() { return Sink().FetchRemoteConfigSuccess; }
bool IsLeaving() { return LoadSceneManager::Ins()->Transition()->Object().ActiveSelf(); }
bool AreAdvertsStarted() { return MediationManager::Ins()->Initialized(); }

// Has to match the catalogue that the game loads, as the tests on level orders count on 16 rooms
// with ids 0 to 15.
constexpr int CatalogueRooms = 16;

// The rooms in reverse, from the last position's room down to room 0; a longer order plays some of them twice.
std::string LevelOrder(int levels, int duration) {
    // With 16 levels the ids run 15, 14, ... 0. With 20 they run 3, 2, 1, 0, 15, ... 0, as 19 % 16
    // is 3, so rooms 0 to 3 come twice.
    std::string order = R"({"LevelConfigs":[)";
    for (int id = levels - 1; id >= 0; --id) {
        order += "{\"Id\":" + std::to_string(id % CatalogueRooms) + ",\"Duration\":" + std::to_string(duration) + "}";
        if (id > 0) order += ",";
    }
    return order + "]}";
}

// Adds to the script and leaves other keys as they are. Call it once the world exists and before
// the launch that is to read the values.
void Serve(std::map<std::string, std::string> values) {
    for (auto& [key, value] : values) TestRemoteConfig::Script().Values[key] = std::move(value);
}

// Every record that the remote keys reach, as text, so that two moments compare whole.
std::string RemoteRecords() {
    const AdsManager& ads = *AdsManager::Ins();
    const GameConf& game = GameConf::Ins();
    return Records::ToJson(ads.InterstitialConfig) + Records::ToJson(ads.AppOpenConfig) +
           Records::ToJson(game.LevelConfigArray) + Records::ToJson(CheckInternetConf::Ins()) +
           std::to_string(game.SnapDistance) + " " + std::to_string(game.TicketLevel);
}

}  // namespace

TEST(RemoteConfig, ASuccessWithinThreeSecondsPutsTheRemoteAppOpenPolicyInForceAtLaunch) {
    GameWorld world;
    // One second is inside the three-second wait, so the apply comes before the scene is left.
    TestRemoteConfig::Script().Seconds = 1;
    Serve({{"app_open_config", AppOpenPolicy}});
    world.Launch();
    ASSERT_TRUE(world.StepUntil(IsApplied));
    EXPECT_FALSE(IsLeaving());
    ASSERT_TRUE(world.StepUntil(IsLeaving));
    EXPECT_EQ(AdsManager::Ins()->AppOpenConfig.ShowOnOpen, AppOpenConfig::OnEveryOpen);
    EXPECT_EQ(AdsManager::Ins()->AppOpenConfig.Capping, 45);
}

TEST(RemoteConfig, ALateSuccessStillReplacesTheRecordsAndTheAdvertsStartOnlyAfterIt) {
    GameWorld world;
    // Longer than the launch waits, so the scene is left with the built-in policy still in force.
    TestRemoteConfig::Script().Seconds = 6;
    Serve({{"interstitial_config", InterstitialPolicy}, {"app_open_config", AppOpenPolicy}});
    world.Launch();
    ASSERT_TRUE(world.StepUntil(IsLeaving));
    EXPECT_NE(AdsManager::Ins()->AppOpenConfig.ShowOnOpen, AppOpenConfig::OnEveryOpen);
    world.StepUntilPlayable();
    // Stops at whichever comes first. The next check then fails if the adverts started before the
    // apply or in the same frame.
    ASSERT_TRUE(world.StepUntil([] { return IsApplied() || AreAdvertsStarted(); }));
    EXPECT_FALSE(AreAdvertsStarted());
    EXPECT_EQ(AdsManager::Ins()->InterstitialConfig.EnableLevel, 7);
    EXPECT_EQ(AdsManager::Ins()->InterstitialConfig.InterstitialCappingMin, 40);
    EXPECT_EQ(AdsManager::Ins()->InterstitialConfig.WinCount, 0) << "a member the text lacks has its initial value";
    EXPECT_EQ(AdsManager::Ins()->AppOpenConfig.ShowOnOpen, AppOpenConfig::OnEveryOpen);
    EXPECT_TRUE(world.StepUntil(AreAdvertsStarted, 10));
}

TEST(RemoteConfig, AnUnreadableSnapDistanceEndsTheApplyAfterTheFourKeysBeforeIt) {
    // Covers text that is no number, non-finite values, 1e39 (beyond a float's range), a decimal
    // comma, hexadecimal, and numbers that are too small. 0.099 is refused here while another test
    // has 0.1 accepted, so the lower limit lies between them.
    for (const char* snap :
         {"near", "NaN", "Infinity", "-inf", "1e39", "", "1,5", "0x1p3", "0", "-2", "0.099", "1e-30"}) {
        SCOPED_TRACE(snap);
        GameWorld world;
        Serve({{"interstitial_config", InterstitialPolicy},
               {"app_open_config", AppOpenPolicy},
               {"level_config", LevelOrder(16, 120)},
               {"check_internet_config", Connectivity},
               {"snap_distance", snap},
               {"free_ticket_level", "5"}});
        world.Launch();
        ASSERT_TRUE(world.StepUntil(IsApplied));

        EXPECT_EQ(AdsManager::Ins()->InterstitialConfig.EnableLevel, 7);
        EXPECT_EQ(AdsManager::Ins()->AppOpenConfig.ShowOnOpen, AppOpenConfig::OnEveryOpen);
        // LevelOrder starts with the highest id, so 15 in front shows that the served order is in
        // force.
        EXPECT_EQ(GameConf::Ins().LevelConfigArray.LevelConfigs.front().Id, 15);
        EXPECT_TRUE(CheckInternetConf::Ins().CheckOnPlay);
        EXPECT_EQ(GameConf::Ins().SnapDistance, 1);
        // The served 5 is never reached, since the apply ended one key earlier; 3 is the built-in
        // level.
        EXPECT_EQ(GameConf::Ins().TicketLevel, 3);
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("\"snap_distance\"")));
    }
}

TEST(RemoteConfig, TheFreeTicketLevelIsAWholeNumberThatFitsAnInt) {
    struct Case {
        const char* text;
        int level;
    };
    // Only plain integer text passes: 5.0 is refused although its value is whole, and 2147483648
    // is one more than the largest int.
    for (const Case c : {Case{"5", 5}, Case{"5.0", 3}, Case{"", 3}, Case{"2147483648", 3}, Case{"five", 3}}) {
        SCOPED_TRACE(c.text);
        GameWorld world;
        Serve({{"snap_distance", "0.75"}, {"free_ticket_level", c.text}});
        world.Launch();
        ASSERT_TRUE(world.StepUntil(IsApplied));
        EXPECT_EQ(GameConf::Ins().SnapDistance, 0.75f);
        EXPECT_EQ(GameConf::Ins().TicketLevel, c.level);
        // A refusal logs one error and keeps the built-in 3. The snap distance applies in every
        // case because its key comes earlier.
        EXPECT_EQ(world.Logs().Errors().size(), c.level == 5 ? 0 : 1);
    }
}

TEST(RemoteConfig, AFreeTicketLevelOfFiveMovesTheFreeTicketToTheFirstClearOfLevelFive) {
    // Indices count from 0, so 4 is level five. Index 2 is level three, where the built-in value
    // would give the ticket; the premium popup there shows that the ticket has moved and was not
    // merely added.
    for (const int levelIndex : {2, 4}) {
        GameWorld world;
        Serve({{"free_ticket_level", "5"}});
        world.LaunchToLevel(levelIndex);
        ASSERT_TRUE(IsApplied());
        world.PlayToWin();
        ASSERT_TRUE(world.StepUntil([] { return UIManager::Ins()->IsAnyPopupOpen(); }));
        EXPECT_EQ(UIManager::Ins()->IsOpen<PopupTicket>(), levelIndex == 4) << levelIndex + 1;
        EXPECT_EQ(UIManager::Ins()->IsOpen<PopupPremium>(), levelIndex != 4) << levelIndex + 1;
    }
}

TEST(RemoteConfig, TheRemoteConnectivitySwitchesAreStoredAndGateTheNextStart) {
    GameWorld world;
    Serve({{"check_internet_config", Connectivity}});
    world.Launch();
    ASSERT_TRUE(world.StepUntil(IsApplied));
    EXPECT_TRUE(CheckInternetConf::Ins().CheckOnPlay);
    // The player's record holds the very object in force, not a copy, so saving the player saves
    // the switches too.
    EXPECT_EQ(GamePref::Ins().CachedCheckInternetConf.get(), &CheckInternetConf::Ins());
    // Quitting writes the player's record, which the next run reads back.
    world.Quit();

    world.Restart();
    EXPECT_THAT(Prefs::GetString("GamePref"),
                HasSubstr(R"("CachedCheckInternetConf":{"CheckOnOpen":false,"CheckOnPlay":true})"));
    // Offline, a new player meets the gate only if the switches of the last run say so, whatever the built-in ones.
    Reachability::SetReachable(false);
    // Sets the built-in switch against the stored one. Were the built-in one consulted, the popup
    // would appear and hold the player at the gate.
    world.Launch([](GamePref&) { CheckInternetConf::Ins().CheckOnOpen = true; });
    world.Step(3);
    EXPECT_FALSE(UIManager::Ins()->HasInstance<PopupNoInternet>());
    EXPECT_TRUE(world.StepUntil(IsLeaving));
}

TEST(RemoteConfig, AnEmptyRecordKeyKeepsTheRecordInForceAndTheLaterKeysStillApply) {
    GameWorld world;
    Serve({{"interstitial_config", ""},
           {"app_open_config", ""},
           {"level_config", ""},
           {"check_internet_config", ""},
           {"snap_distance", "2.5"}});
    world.Launch();
    // Taken after the launch has set up the managers and before the first step can apply anything.
    const std::string before = RemoteRecords();
    // The address is compared as well as the content, because an equal record put in its place
    // would pass a comparison of text.
    const CheckInternetConf* connectivity = &CheckInternetConf::Ins();
    ASSERT_TRUE(world.StepUntil(IsApplied));

    EXPECT_EQ(&CheckInternetConf::Ins(), connectivity);
    EXPECT_EQ(GameConf::Ins().SnapDistance, 2.5f);
    // The snap distance is the one value meant to change. Putting back the built-in 1 lets the
    // whole text be compared.
    GameConf::Ins().SnapDistance = 1;
    EXPECT_EQ(RemoteRecords(), before);
    EXPECT_THAT(world.Logs().Errors(), SizeIs(4));
    EXPECT_EQ(world.Logs().Count("is empty: the record in force stays"), 4);
}

TEST(RemoteConfig, ALevelOrderShorterThanTheCatalogueIsRefusedAndAnyOtherReplacesTheOrderWhole) {
    // 15 and 16 sit on either side of the limit. 20 shows that a longer order is taken at its full
    // length, repeated rooms included.
    for (const int levels : {3, 15, 16, 20}) {
        SCOPED_TRACE(levels);
        GameWorld world;
        Serve({{"level_config", LevelOrder(levels, 90)}, {"snap_distance", "0.5"}});
        world.Launch();
        // Worked out after the launch because the catalogue has to be there to be counted. A
        // refused order leaves the 16 built-in levels of 300 each.
        const bool isShort = levels < Assets::Ins()->LevelCount();
        ASSERT_TRUE(world.StepUntil(IsApplied));
        const auto& order = GameConf::Ins().LevelConfigArray.LevelConfigs;
        EXPECT_EQ(order.size(), isShort ? 16 : levels);
        EXPECT_EQ(order.front().Duration, isShort ? 300 : 90);
        EXPECT_EQ(world.Logs().Count("fewer than the 16 rooms of the catalogue"), isShort ? 1 : 0);
        EXPECT_EQ(GameConf::Ins().SnapDistance, 0.5f) << "the later keys still apply";
    }
}

TEST(RemoteConfig, ALevelOrderNamingARoomTheCatalogueLacksIsRefusedAndTheLaterKeysStillApply) {
    struct Case {
        int level, id;
    };
    // Levels count from 1 and sit at the front, in the middle and at the end. Id 16 is the first
    // past the valid 0 to 15.
    for (const Case c : {Case{3, 9999}, Case{16, -7}, Case{1, 16}}) {
        SCOPED_TRACE(c.id);
        std::string order = LevelOrder(16, 90);
        // The ids run from 15 down, so the one at level N is 16 - N.
        const std::string wanted = Format("{\"Id\":{0},", 16 - c.level);
        order.replace(order.find(wanted), wanted.size(), Format("{\"Id\":{0},", c.id));
        GameWorld world;
        Serve({{"level_config", order}, {"snap_distance", "0.1"}});
        world.Launch();
        const std::string before = Records::ToJson(GameConf::Ins().LevelConfigArray);
        ASSERT_TRUE(world.StepUntil(IsApplied));
        // One bad room refuses the entire order, so the 15 good entries are not taken either.
        EXPECT_EQ(Records::ToJson(GameConf::Ins().LevelConfigArray), before);
        EXPECT_THAT(
            world.Logs().Errors(),
            ElementsAre(HasSubstr(Format("names room {0} at level {1}, a room the catalogue lacks", c.id, c.level))));
        EXPECT_EQ(GameConf::Ins().SnapDistance, 0.1f) << "the later keys still apply";
    }
}

TEST(RemoteConfig, JsonThatDoesNotParseEndsTheApplyYetCountsAsASuccess) {
    // Only the first is broken syntax. The others are valid JSON but not objects, and they are
    // treated the same way.
    for (const char* policy : {"{oops", "[1, 2]", "null", "7"}) {
        SCOPED_TRACE(policy);
        GameWorld world;
        // The second key holds a good policy, so unchanged records prove that the apply ended at
        // the first.
        Serve({{"interstitial_config", policy}, {"app_open_config", AppOpenPolicy}});
        world.Launch();
        const std::string before = RemoteRecords();
        ASSERT_TRUE(world.StepUntil(IsApplied));
        EXPECT_EQ(RemoteRecords(), before);
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("\"interstitial_config\"")));
    }
}

TEST(RemoteConfig, AFetchThatFailsLetsTheAdvertsStartOnTheirOwnRecords) {
    struct Case {
        FetchOutcome outcome;
        const char* error;
        bool isOver;
    };
    // The adverts wait for the fetch to be over, not for it to succeed. A fetch that throws at its
    // start never counts as over, so in that case they stay off.
    for (const Case c : {Case{FetchOutcome::Failure, "Failure - Throttled", true},
                         Case{FetchOutcome::NotCompleted, "Retrieval hasn't finished.", true},
                         Case{FetchOutcome::ThrowsAtStart, "could not start a fetch", false}}) {
        SCOPED_TRACE(c.error);
        GameWorld world;
        TestRemoteConfig::Script().Outcome = c.outcome;
        // Set for all three outcomes, though only the plain failure names the reason in its error.
        TestRemoteConfig::Script().FailureReason = FetchFailureReason::Throttled;
        Serve({{"app_open_config", AppOpenPolicy}});
        world.Launch();
        const std::string before = RemoteRecords();
        world.StepUntilPlayable();
        world.Step(5);

        EXPECT_EQ(IsFetchOver(), c.isOver);
        EXPECT_FALSE(IsApplied());
        EXPECT_EQ(RemoteRecords(), before);
        EXPECT_EQ(AreAdvertsStarted(), c.isOver);
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr(c.error)));
    }
}

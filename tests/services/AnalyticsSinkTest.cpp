/*
 * Runs the whole game and compares what analytics and attribution write to the event file, line by
 * line, along with the calls made to the scripted SDKs. Events logged before the sink is ready
 * wait in a queue, so a test that needs analytics lines first steps until IsReady. Failures of the
 * SDK are scripted before the first frame of a run, because the check of its dependencies comes at
 * the very start. Several tests relaunch or restart the world to see what is carried over to the
 * next run or written at the end of one.
 */
#include <gmock/gmock.h>

#include "platform/analytics.h"
#include "platform/prefs.h"
#include "platform/remoteconfig.h"
#include "platform/text.h"
#include "play/level/LevelManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"
#include "tests/support/EventLines.h"
#include "tests/support/GameWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Looks the manager up on each call instead of keeping a reference, so it can be used on both
// sides of a relaunch.
AnalyticsManager& Sink() { return *AnalyticsManager::Ins(); }

bool IsReady() { return Sink().IsReady(); }

// Steps one frame on each call, so asking also moves the game on. The file keeps the lines of
// earlier runs in the same data folder, and the result can include those.
std::vector<std::string> Named(GameWorld& world, const std::vector<std::string>& names) {
    world.Step();  // the file is written at the end of a frame
    return EventLinesNamed(world.DataFolder(), names);
}

const ImpressionData Impression{.AdUnitIdentifier = "test-interstitial",
                                .AdFormat = "INTER",
                                .NetworkName = "Test Network",
                                .Placement = "win",
                                .Revenue = 0.0125,
                                .CountryCode = "PT"};

}  // namespace

TEST(AnalyticsSink, EventsLoggedBeforeTheSdkIsReadyGoOutInOrderRightAfterTheFetchStarts) {
    GameWorld world;
    world.Launch();
    Sink().coins_earn("first", "free", 1);
    Sink().coins_spend("second", "revive", 2);
    Sink().booster_spend("third", "hint", 3);
    // Only events are queued. A user property set this early is dropped, which is why the count
    // below is 3 and not 4.
    Sink().SetUserProperty("early", "lost");
    EXPECT_EQ(Sink().CachedEventCount(), 3);

    ASSERT_TRUE(world.StepUntil(IsReady));
    EXPECT_THAT(TestRemoteConfig::Calls(), ElementsAre("FetchAsync 0"));
    // The queue is emptied right after the dependency check and ahead of the properties the sink
    // sets itself, and the three events keep the order in which they were logged.
    EXPECT_THAT(TestAnalytics::Calls(), ElementsAre("CheckDependencies", "LogEvent coins_earn", "LogEvent coins_spend",
                                                    "LogEvent booster_spend", "SetUserProperty user_retention 0",
                                                    testing::StartsWith("SetUserProperty last_time_play ")));
    EXPECT_EQ(Sink().CachedEventCount(), 0);
    EXPECT_THAT(Named(world, {"coins_earn", "coins_spend", "booster_spend"}),
                ElementsAre("analytics event coins_earn level:text=1 placement:text=first claim_type:text=free "
                            "value:int64=1",
                            "analytics event coins_spend level:text=1 placement:text=second spend_type:text=revive "
                            "value:int64=2",
                            "analytics event booster_spend level:text=1 placement:text=third booster_name:text=hint "
                            "value:int64=3"));

    // Asked again once the game is playable, to show that the early property is not merely late:
    // the two lines are the retention and the last time played.
    world.StepUntilPlayable();
    EXPECT_THAT(Named(world, {"early", "user_retention", "last_time_play"}), SizeIs(2));
}

TEST(AnalyticsSink, LastTimePlayIsTheYearTheMinuteAndTheDay) {
    GameWorld world;
    // The clock stands at 9:07 on 3 March. The text is the year 2025, the minute 07 and the day
    // 03, giving 20250703; it looks like a date in July, but neither the month nor the hour is in
    // it.
    world.SetDeviceClock(DateTime(2025, 3, 3, 9, 7));
    world.Launch();
    ASSERT_TRUE(world.StepUntil(IsReady));
    EXPECT_THAT(Named(world, {"last_time_play"}),
                ElementsAre("analytics user_property last_time_play value:text=20250703"));
}

TEST(AnalyticsSink, AQuitDuringAnInterstitialIsReportedOnceByTheNextStartWhoseSinkIsReady) {
    GameWorld world;
    world.LaunchToHome(4);
    // Stored as index 2 and reported at the end as level 3.
    GamePref::Ins().SelectedIndex = 2;
    ASSERT_TRUE(world.StepUntil([] { return MediationManager::Ins()->IsInterstitialReady(); }));
    AdsManager::Ins()->ForceShowInterstitial({});
    // Waits until the advert is on screen, because a quit before that would not count as one
    // during an interstitial.
    ASSERT_TRUE(world.StepUntil([] { return MediationManager::Ins()->ShowingInterstitial(); }));

    world.Relaunch();
    // Reads the stored text itself, before a frame of the new run has passed, to show that the
    // quit was already saved by the run that ended.
    EXPECT_THAT(Prefs::GetString("GamePref"), HasSubstr(R"("IsInterExit":true,"InterExitLevelIndex":2,)"));
    TestAnalytics::Script().Dependencies = DependencyStatus::UnavailableOther;  // before the first frame of the run
    // Time enough for a sink that could start to have reported. As this one cannot, the flag has
    // to stay set instead of being cleared along with a report that never went out.
    world.StepSeconds(5);
    EXPECT_THAT(Named(world, {"ads_inter_exit"}), IsEmpty());
    EXPECT_TRUE(GamePref::Ins().IsInterExit) << "kept for a run that can report it";

    // The scripted failure does not carry over to this run, so the sink gets ready, reports the
    // quit and clears the flag.
    world.Relaunch();
    ASSERT_TRUE(world.StepUntil(IsReady));
    EXPECT_FALSE(GamePref::Ins().IsInterExit);
    // One more start with a ready sink. The file still holds the line of the run before, so
    // exactly one line means that this run did not report the quit again.
    world.Relaunch();
    ASSERT_TRUE(world.StepUntil(IsReady));
    EXPECT_THAT(Named(world, {"ads_inter_exit"}),
                ElementsAre("analytics event ads_inter_exit level:text=3 placement:text=ingame"));
}

TEST(AnalyticsSink, ASdkThatCannotRunLeavesTheSinkUnreadyAndTheAdvertsUnstartedForTheRun) {
    GameWorld world;
    TestAnalytics::Script().Dependencies = DependencyStatus::UnavailableMissing;
    world.Launch();
    world.StepUntilPlayable();
    world.StepSeconds(5);

    EXPECT_FALSE(IsReady());
    EXPECT_THAT(TestRemoteConfig::Calls(), IsEmpty());
    // The fetch is never started, so its flag stays false, and the adverts, which wait for that
    // flag, do not start either.
    EXPECT_FALSE(Sink().FetchRemoteConfigDone);
    EXPECT_FALSE(MediationManager::Ins()->Initialized());
    // The queue has no bound: nothing logged in such a run is dropped.
    const size_t queued = Sink().CachedEventCount();
    for (int i = 0; i < 10'000; ++i) Sink().level_start(false);
    EXPECT_EQ(Sink().CachedEventCount(), queued + 10'000);
    // Attribution does not depend on the analytics SDK, so its lines are the only ones that may be
    // in the file.
    for (const std::string& line : EventLines(world.DataFolder()))
        EXPECT_THAT(line, testing::StartsWith("attribution"));
}

TEST(AnalyticsSink, ARevenueReportIsTwoIdenticalImpressionsThenTheAttributionReport) {
    GameWorld world;
    world.Launch();
    ASSERT_TRUE(world.StepUntil(IsReady));
    // Two separate calls make up a full report: the sink writes both analytics lines, and the
    // attribution manager writes the third.
    Sink().LogAdRevenue(Impression);
    AttributionManager::Ins().LogAdRevenue(Impression);

    // One string serves both analytics lines, so any difference between the two would fail the
    // check. The attribution line is spelled out in full because it differs: its value is text and
    // not a double, and the currency appears twice.
    const std::string parameters =
        " ad_platform:text=mediator ad_unit_name:text=test-interstitial ad_format:text=INTER ad_source:text=Test "
        "Network placement:text=win value:double=0.0125 country_code:text=PT currency:text=USD";
    EXPECT_THAT(
        Named(world, {"ad_impression", "ad_impression_vesk", "mediator"}),
        ElementsAre("analytics event ad_impression" + parameters, "analytics event ad_impression_vesk" + parameters,
                    "attribution revenue mediator mediation_network:text=ad_mediation currency:text=USD "
                    "revenue:double=0.0125 ad_platform:text=mediator ad_unit_name:text=test-interstitial "
                    "ad_format:text=INTER ad_source:text=Test Network placement:text=win value:text=0.0125 "
                    "country_code:text=PT currency:text=USD"));
}

TEST(AnalyticsSink, TheAttributionRevenueValueIsPlainDecimalTextThatReadsBackAsTheSameNumber) {
    GameWorld world;
    world.Launch();
    // The numbers are picked for where formatting tends to go wrong: very small and very large
    // ones that are often printed with an exponent, 0.1 + 0.2, which needs 17 digits to read back
    // exactly, and 3.0, which must not gain a decimal point.
    for (const auto& [revenue, text] : {std::pair{0.0005, "0.0005"}, std::pair{0.0000123, "0.0000123"},
                                        std::pair{2.5e-9, "0.0000000025"}, std::pair{0.1 + 0.2, "0.30000000000000004"},
                                        std::pair{1e21, "1000000000000000000000"}, std::pair{3.0, "3"}}) {
        SCOPED_TRACE(text);
        ImpressionData impression = Impression;
        impression.Revenue = revenue;
        AttributionManager::Ins().LogAdRevenue(impression);
        // The lines of earlier passes are still in the file, so the one just written is the last.
        const std::vector<std::string> lines = Named(world, {"mediator"});
        ASSERT_FALSE(lines.empty());
        // The spaces around the value make it match as a whole; without them "3" would also be
        // found in "30" or "3.5".
        EXPECT_THAT(lines.back(), HasSubstr(Format(" value:text={0} ", text)));
        EXPECT_EQ(std::stod(text), revenue);
    }
}

TEST(AnalyticsSink, ADevelopmentBuildWritesOnlyTheAttributionRevenue) {
    GameWorld world(EngineOptions{.isDevelopmentBuild = true});
    world.Launch();
    world.StepUntilPlayable();
    Sink().LogAdRevenue(Impression);
    AttributionManager::Ins().LogAdRevenue(Impression);
    AttributionManager::Ins().af_inters_displayed();
    // Nothing is queued for later either: in a development build the event is dropped as soon as
    // it is logged, so the count stays at 0.
    Sink().Level();
    EXPECT_EQ(Sink().CachedEventCount(), 0);
    EXPECT_THAT(Named(world, {}), IsEmpty());
    world.Step();
    // The banner's impression is reported as well.
    EXPECT_THAT(EventLines(world.DataFolder()), testing::Each(testing::StartsWith("attribution revenue mediator ")));
    // Each also holds for an empty list, so this line proves that a report was written at all. The
    // placement "win" tells it apart from the report of the banner.
    EXPECT_THAT(EventLines(world.DataFolder()), testing::Contains(testing::HasSubstr("placement:text=win")));
}

TEST(AnalyticsSink, AdvertEventsSayIngameBeforeTheHomeScreenExistsAndHomeOnceItDoes) {
    GameWorld world;
    // The two indexes differ so that the lines show which one was used: before the home screen
    // exists the level is 1 + 1 = 2, and from then on it is 3 + 1 = 4, even with level index 1
    // open.
    world.Launch([](GamePref& pref) {
        pref.LevelIndex = 3;
        pref.SelectedIndex = 1;
        pref.IsFirstAppOpen = pref.IsDragTut = pref.IsHintTut = false;
    });
    // Logged before the sink is ready and sent later, yet it says "ingame" and level 2. Both are
    // therefore settled when the event is logged, not when it is sent.
    Sink().ad_inter_click();
    world.StepUntilHome();
    Sink().ad_inter_click();
    world.OpenLevel(1);
    // The home screen stays active under a level, so a level's advert reports it too.
    Sink().ad_inter_fail("No fill");
    EXPECT_THAT(Named(world, {"ad_inter_click", "ad_inter_fail"}),
                ElementsAre("analytics event ad_inter_click level:text=2 placement:text=ingame",
                            "analytics event ad_inter_click level:text=4 placement:text=home",
                            "analytics event ad_inter_fail level:text=4 placement:text=home errormsg:text=No fill"));
}

TEST(AnalyticsSink, AnAttemptReportsOneFailAtMostWhicheverWayItEnds) {
    struct Case {
        const char* name;
        // Ends the attempt in its own way before the quit that follows in every case. A plain
        // function pointer is enough, as none of the lambdas captures anything.
        void (*end)(GameWorld&);
        const char* loseType;
    };
    const Case cases[] = {
        {"home twice, then quit",
         [](GameWorld&) {
             LevelManager::Ins()->OnClickBackHome();
             LevelManager::Ins()->OnClickBackHome();
         },
         "back_home"},
        {"lost, then home",
         [](GameWorld&) {
             // The first cause is the one that stays: going home after the loss neither adds a
             // line nor changes the type from "out_of_time" to "back_home".
             LevelManager::Ins()->LoseLevel();
             LevelManager::Ins()->OnClickBackHome();
         },
         "out_of_time"},
        {"quit", [](GameWorld&) {}, "kill_app"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        world.LaunchToLevel(2);
        c.end(world);
        // Quitting reports an attempt that is still open as "kill_app". In the first two cases the
        // attempt has already been reported, so the quit must add nothing.
        world.Quit();
        world.Restart();  // which closes the file
        const std::vector<std::string> fails = EventLinesNamed(world.DataFolder(), {"level_fail"});
        // Stops the test when the count is wrong, since the next check reads the first element.
        ASSERT_THAT(fails, SizeIs(1));
        // The duration and the items left differ from run to run and are matched by pattern only.
        // The level is index 2 plus one.
        EXPECT_THAT(fails[0], testing::MatchesRegex(std::string("analytics event level_fail level:text=3 "
                                                                "duration_fail:int64=[0-9]+ retry:int64=0 "
                                                                "lose_type:text=") +
                                                    c.loseType +
                                                    " passed_sticker:int64=0 id_items_lose:text=[0-9,]+ "
                                                    "stage:int64=1"));
    }
}

TEST(AnalyticsSink, AReplayOrARetrySendsLevelStartAloneWithItsRetryCount) {
    GameWorld world;
    world.LaunchToHome(2);
    // Level 1 is already won at this point, so both openings are replays: "af_win" is True and the
    // retry count goes from 0 to 1.
    world.OpenLevel(0);
    world.OpenLevel(0);
    world.PlayToWin();
    // Index 2 is the level not yet won. Its first opening sends the checkpoint and attribution
    // starts as well; the second sends "level_start" alone, with a retry count of 1.
    world.OpenLevel(2);
    world.OpenLevel(2);
    // The list also names events that must not appear. Winning the replay sends "level_complete"
    // but no "af_level_achieved_1", no "checkpoint_end" and no "Level".
    EXPECT_THAT(Named(world, {"checkpoint_start", "af_level_start_3", "level_start", "level_complete",
                              "af_level_achieved_1", "checkpoint_end", "Level"}),
                ElementsAre("analytics event level_start level:text=1 day:int64=0 af_win:text=True retry:int64=0",
                            "analytics event level_start level:text=1 day:int64=0 af_win:text=True retry:int64=1",
                            testing::StartsWith("analytics event level_complete level:text=1 "),
                            "analytics event checkpoint_start level:text=3 day_retention:int64=0",
                            "attribution event af_level_start_3",
                            "analytics event level_start level:text=3 day:int64=0 af_win:text=False retry:int64=0",
                            "analytics event level_start level:text=3 day:int64=0 af_win:text=False retry:int64=1"));
}

TEST(AnalyticsSink, TheDayChangeSetsTheRetentionAgain) {
    GameWorld world;
    // Two seconds before midnight: the sink gets ready while it is still the first day and reports
    // 0, and the 3 seconds below then cross into the next day, which is reported as 1.
    world.SetDeviceClock(DateTime(2025, 3, 3, 23, 59, 58));
    world.Launch();
    ASSERT_TRUE(world.StepUntil(IsReady));
    world.StepSeconds(3);
    EXPECT_THAT(Named(world, {"user_retention"}), ElementsAre("analytics user_property user_retention value:text=0",
                                                              "analytics user_property user_retention value:text=1"));
}

TEST(AnalyticsSink, TheWalletReportsAnEarnOnlyWithAPlacementAndEverySpend) {
    GameWorld world;
    world.Launch();
    ASSERT_TRUE(world.StepUntil(IsReady));
    GamePref& wallet = GamePref::Ins();
    // An empty placement still changes the wallet but reports nothing; the same holds for the
    // first hint below. Of each pair, only the earn with a placement shows up in the file.
    wallet.AddCoin(5, "", "free");
    wallet.AddCoin(5, "home_daily_quest", "free");
    wallet.RemoveCoin(99, "ingame_popup_revive", "revive");
    wallet.AddHint(1, "", "ad");
    wallet.AddHint(2, "ingame_drop_box", "ad");
    wallet.RemoveHint(1, "ingame");
    // Tickets are moved with placements too, yet neither call adds a line to the coin and booster
    // events checked below.
    wallet.AddTicket(1, "home_daily_quest");
    wallet.RemoveTicket(1, "ingame");
    EXPECT_THAT(
        Named(world, {"coins_earn", "coins_spend", "booster_earn", "booster_spend"}),
        ElementsAre(
            "analytics event coins_earn level:text=1 placement:text=home_daily_quest claim_type:text=free "
            "value:int64=5",
            "analytics event coins_spend level:text=1 placement:text=ingame_popup_revive spend_type:text=revive "
            "value:int64=99",
            "analytics event booster_earn level:text=1 placement:text=ingame_drop_box booster_name:text=hint "
            "claim_type:text=ad value:int64=2",
            "analytics event booster_spend level:text=1 placement:text=ingame booster_name:text=hint value:int64=1"));
}

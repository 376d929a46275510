/*
 * Drives the advert managers through scripted adverts and checks what the player gets, what is
 * counted and which calls reach the advert SDK. A test builds a world, sets the script, device,
 * preferences or configuration, and then normally calls StartAdServices, because the start already
 * sends the consent flag, loads the units and creates the banner. After a show it steps frames or
 * seconds so that callbacks can arrive. Results are read from the outcomes list of the world, the
 * call log of TestAdverts and the counters in GamePref.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/prefs.h"
#include "platform/reachability.h"
#include "play/level/LevelManager.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"
#include "shell/GamePref.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/SpawnAdServices.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Spawns the clock and advert managers but starts none of the adverts, which leaves a test room to
// change the script or the configuration before StartAdServices.
struct AdWorld : TestWorld {
    AdWorld() {
        SpawnClockManagers();
        SpawnAdServices();
    }

    AdsManager& Ads() const { return *AdsManager::Ins(); }
    MediationManager& Mediation() const { return *MediationManager::Ins(); }
    // The returned action captures this world by pointer, so the world has to outlive any advert
    // that may still call back. Each run appends, so a callback fired twice shows up as two
    // entries.
    Action Note(std::string outcome) {
        return [this, outcome] { outcomes.push_back(outcome); };
    }
    void ShowRewarded() { Ads().ShowRewarded("button", "placement", Note("success"), Note("fail")); }

    // Callback results in the order they arrived. ElementsAre on this list therefore checks the
    // number of callbacks as well as which one ran.
    std::vector<std::string> outcomes;
};

// Counts over the whole call log, not since the last question, so a caller looking for a new load
// has to compare with an earlier count.
long RewardedLoads() { return std::ranges::count(TestAdverts::Calls(), "Load test-rewarded"); }

TEST(Ads, StartOnlyOnceTheRemoteConfigurationIsIn) {
    AdWorld world;
    world.Ads().Init();
    world.Step(30);
    EXPECT_THAT(TestAdverts::Calls(), IsEmpty());

    // Setting the flag by hand takes the place of a finished fetch. Thirty frames after Init the
    // call log was still empty, so this flag is what holds the start back.
    AnalyticsManager::Ins()->FetchRemoteConfigDone = true;
    EXPECT_TRUE(world.StepUntil([&] { return world.Mediation().Initialized(); }, 10));
    // The order matters as much as the content: the consent flag goes out before Initialize, the
    // units load after it, and the banner gets its settings before it is shown.
    EXPECT_THAT(TestAdverts::Calls(),
                ElementsAre("SetHasUserConsent False", "Initialize", "Load test-interstitial", "Load test-rewarded",
                            "CreateBanner test-banner", "SetBannerExtraParameter adaptive_banner True",
                            "SetBannerBackgroundColor", "ShowBanner"));
}

TEST(Ads, RewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        bool displays;
        double secondsWatched;
        const char* outcome;
        int counted;
    };
    // The scripted advert lasts 3 seconds, so 3.2 seconds reaches its end and 1 second does not.
    // In the last case nothing is displayed, and the second is just time for the failure to
    // arrive.
    for (const Case& c : {Case{"watched", true, 3.2, "success", 1}, Case{"closed early", true, 1, "fail", 0},
                          Case{"not displayed", false, 1, "fail", 0}}) {
        SCOPED_TRACE(c.name);
        AdWorld world;
        TestAdverts::Script() = {.DisplaysSucceed = c.displays, .Seconds = 3};
        StartAdServices(world);

        world.ShowRewarded();
        // The blocker is up from the request itself, before any frame has passed, and has to be
        // down again once the advert is displayed or has failed to display.
        EXPECT_TRUE(world.Mediation().blocker->ActiveSelf());
        world.StepSeconds(c.secondsWatched);
        EXPECT_FALSE(world.Mediation().blocker->ActiveSelf());
        // An assertion that stops the test, since the click below needs the close button of an
        // advert that really is on screen.
        ASSERT_EQ(TestAdverts::IsOnScreen(), c.displays);
        if (c.displays) {
            // Even an advert watched to its end has reported nothing yet: the outcome comes with
            // the closing, not with the reward.
            EXPECT_THAT(world.outcomes, IsEmpty());
            PointerDriver(world).ClickButton("ButtonCloseAdvert");
        }
        world.Step(5);

        EXPECT_THAT(world.outcomes, ElementsAre(c.outcome));
        // Both counters move together and only for a paid advert. The one for the checkpoint and
        // the one for the total stay at 0 after an early close or a failed display.
        EXPECT_EQ(GamePref::Ins().CheckPointEndData.AdsCount, c.counted);
        EXPECT_EQ(GamePref::Ins().AdsRewardCount, c.counted);
        EXPECT_TRUE(world.Mediation().IsRewardedAdReady());
        EXPECT_THAT(world.Logs().Errors(), IsEmpty());
    }
}

TEST(Ads, RewardedRequestWithNothingLoadedShowsTheNoticeAndLoadsAgain) {
    AdWorld world;
    // With the network gone before the start, the first load is never sent, which leaves the
    // rewarded unit empty without a failed load and its waiting time.
    Reachability::SetReachable(false);
    StartAdServices(world);
    EXPECT_EQ(RewardedLoads(), 0);

    // The network is back before the request, so the load that the request sets off can go out.
    // The request itself still fails at once, with no frame stepped in between.
    Reachability::SetReachable(true);
    world.ShowRewarded();
    EXPECT_THAT(world.outcomes, ElementsAre("fail"));
    // The notice is still up after 0.9 seconds and gone after 1.1, so it stays for about one
    // second of game time.
    world.StepSeconds(0.9);
    EXPECT_TRUE(world.Mediation().adNotLoadedYet->ActiveSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(world.Mediation().adNotLoadedYet->ActiveSelf());
    EXPECT_TRUE(world.Mediation().IsRewardedAdReady());
}

TEST(Ads, FailedLoadsBackOffAndASuccessResetsTheWait) {
    AdWorld world;
    TestAdverts::Script().LoadsSucceed = false;
    StartAdServices(world);
    // Measures the game time until one more rewarded load is logged. The count before is captured
    // when the lambda is made, ahead of the first step. If the limit of 5000 ran out first, the
    // time returned would miss the expected wait and the check would fail.
    const auto secondsToNextLoad = [&] {
        const double start = Time::Time();
        world.StepUntil([before = RewardedLoads()] { return RewardedLoads() > before; }, 5000);
        return Time::Time() - start;
    };
    // The wait doubles with each failure, from 2 up to 64 seconds, and the second 64 shows that it
    // stops growing there. The tolerance of 0.1 leaves room for the frames a failure takes to
    // arrive.
    for (const double wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToNextLoad(), wait, 0.1);

    // The load that ended the last wait has not been answered yet, so changing the script now lets
    // it succeed within the two frames.
    TestAdverts::Script().LoadsSucceed = true;
    world.Step(2);
    // Loads must fail again before the advert is shown, because closing it asks for the next one.
    // That load fails, and the wait after it is 2 seconds, where a count that had not been reset
    // would give 64.
    TestAdverts::Script().LoadsSucceed = false;
    world.ShowRewarded();
    SitThroughAdvert(world);
    EXPECT_NEAR(secondsToNextLoad(), 2, 0.1);
}

TEST(Ads, InterstitialFinishesExactlyOnce) {
    struct Case {
        const char* name;
        AdScript script;
        bool finishesAtOnce;
        int counted;
    };
    // An advert that was displayed counts once; the other two count nothing. Without a loaded
    // advert the finish action runs inside the call, while a failed display is reported some
    // frames later.
    for (const Case& c : {Case{"shown", {.Seconds = 1, .ClosesItself = true}, false, 1},
                          Case{"not displayed", {.DisplaysSucceed = false}, false, 0},
                          Case{"not loaded", {.LoadsSucceed = false}, true, 0}}) {
        SCOPED_TRACE(c.name);
        AdWorld world;
        TestAdverts::Script() = c.script;
        StartAdServices(world);

        world.Ads().ShowInterstitial(world.Note("finish"));
        EXPECT_EQ(world.outcomes.empty(), !c.finishesAtOnce);
        // Two seconds outlast the advert of one second. The single entry then shows that neither
        // the display, the failure nor the closing ran the action a second time.
        world.StepSeconds(2);
        EXPECT_THAT(world.outcomes, ElementsAre("finish"));
        EXPECT_EQ(GamePref::Ins().AdsInterCount, c.counted);
        EXPECT_FALSE(world.Mediation().ShowingInterstitial());
        EXPECT_FALSE(world.Mediation().blocker->ActiveSelf());
    }
}

TEST(Ads, OnlyAQuitDuringAnInterstitialIsStoredWithItsLevel) {
    for (const bool quitsDuringIt : {true, false}) {
        AdWorld world;
        TestAdverts::Script() = {.Seconds = 1, .ClosesItself = true};
        StartAdServices(world);
        // An index other than 0 is needed here, since 0 is also what is read back when no quit was
        // recorded.
        GamePref::Ins().SelectedIndex = 4;
        world.Ads().ShowInterstitial(world.Note("finish"));
        // Half a second falls in the middle of the advert of one second; two seconds fall after it
        // has closed itself.
        world.StepSeconds(quitsDuringIt ? 0.5 : 2);
        world.Quit();

        world.Restart();
        // Spawned after the restart so that the values checked next come from what was saved, not
        // from memory of the run before.
        SpawnRecordManagers();
        EXPECT_EQ(GamePref::Ins().IsInterExit, quitsDuringIt);
        EXPECT_EQ(GamePref::Ins().InterExitLevelIndex, quitsDuringIt ? 4 : 0);
    }
}

TEST(Ads, GapsHoldInterstitialsBackUnlessForced) {
    AdWorld world;
    world.Ads().InterstitialConfig = {.InterstitialCappingMin = 20, .RewardedCapping = 10};
    // Adverts of no length end without a click, so the gaps below run from practically the moment
    // of each show.
    TestAdverts::Script().Seconds = 0;
    StartAdServices(world);
    world.ShowRewarded();
    // Nine seconds are short of the 10 asked for after a rewarded advert. The plain call is held
    // back but still runs its action at once; the forced one ignores the gap, and its action is
    // missing from the list because its advert has yet to end.
    world.StepSeconds(9);
    EXPECT_FALSE(world.Ads().IsDropBoxInterstitial());
    world.Ads().ShowInterstitial(world.Note("held back"));
    world.Ads().ForceShowInterstitial(world.Note("forced"));
    EXPECT_THAT(world.outcomes, ElementsAre("success", "held back"));

    // Now the gap of 20 between interstitials applies: 19 seconds after the forced one it is still
    // closed, and at 20.1 it is open. The counter of 1 shows that the call held back displayed
    // nothing.
    world.StepSeconds(19);
    EXPECT_EQ(GamePref::Ins().AdsInterCount, 1);
    EXPECT_FALSE(world.Ads().IsLoseInterstital());
    world.StepSeconds(1.1);
    EXPECT_TRUE(world.Ads().IsLoseInterstital());
}

TEST(Ads, SwitchedOffTheyRewardAtOnceAndRemovedOnlyRewardedOnesRemain) {
    {
        AdWorld world;
        // With adverts off, both actions run inside the calls and the reward still counts for the
        // checkpoint, though the SDK is never called.
        world.Ads().AdsEnabled = false;
        StartAdServices(world);
        world.ShowRewarded();
        world.Ads().ForceShowInterstitial(world.Note("finish"));
        EXPECT_THAT(world.outcomes, ElementsAre("success", "finish"));
        EXPECT_EQ(GamePref::Ins().CheckPointEndData.AdsCount, 1);
        EXPECT_THAT(TestAdverts::Calls(), IsEmpty());
    }
    AdWorld world;
    // Removal is stored in the preferences and is set before the start. It stops interstitials
    // from becoming ready but leaves the rewarded unit loading as usual.
    Prefs::SetInt(AdsManager::AdsRemovedKey, 1);
    StartAdServices(world);
    EXPECT_FALSE(world.Mediation().IsInterstitialReady());
    EXPECT_TRUE(world.Mediation().IsRewardedAdReady());
}

TEST(Ads, WinInterstitialFollowsTheEnablingLevelTheCountAndTheTimer) {
    AdWorld world;
    // Spawned disabled: the test needs from it no more than the replay flag.
    auto& level = world.Spawn<LevelManager>("LevelManager", [](auto& manager) { manager.SetEnabled(false); });
    world.Ads().InterstitialConfig = {
        .ShowOnWinEnableLevel = false, .EnableLevel = 3, .InterstitialCappingMax = 60, .WinCount = 3};
    struct Case {
        const char* name;
        int selectedIndex, levelIndex;
        bool isReplay;
        int earlierWins;
        float timer;
        bool isDue;
    };
    // The enabling level 3 has index 2, and its first win is left out while its replay is not.
    // Past it, either condition is enough: 2 earlier wins plus this one make the 3 required,
    // although the timer has 30 left, and a timer at 0 is enough after a single win.
    for (const Case& c :
         {Case{"before the enabling level", 1, 2, false, 9, 0, false},
          Case{"the enabling win", 2, 3, false, 9, 0, false}, Case{"its replay", 2, 3, true, 9, 0, true},
          Case{"too few wins", 3, 4, false, 1, 30, false}, Case{"enough wins", 3, 4, false, 2, 30, true},
          Case{"timer run out", 3, 4, false, 0, 0, true}}) {
        GamePref::Ins().SelectedIndex = c.selectedIndex;
        GamePref::Ins().LevelIndex = c.levelIndex;
        level.SetIsReplay(c.isReplay);
        // All cases share one world and a win changes the session data, so it is set afresh for
        // each case. OnWin has to come before the question, as the win just made is counted too.
        world.Ads().InterstitialSessionData = {.WinCount = c.earlierWins, .Timer = c.timer};
        world.Ads().OnWin();
        EXPECT_EQ(world.Ads().IsWinInterstitial(), c.isDue) << c.name;
    }
}

}  // namespace

namespace {

// Keeps the order of the log and returns an empty list when nothing matches. The prefix "Load"
// covers the interstitial and the rewarded unit alike.
std::vector<std::string> CallsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    std::ranges::copy_if(TestAdverts::Calls(), std::back_inserter(found),
                         [&](const std::string& call) { return call.starts_with(prefix); });
    return found;
}

TEST(Ads, AShowBeforeTheUnitsAreSetUpLoadsNothingAndLeavesThemFreeToLoadLater) {
    AdWorld world;
    world.Ads().Init();
    // Init has run, but without the remote configuration there are no units yet. Both requests
    // must still end, each with one callback, or the game would go on waiting for them.
    world.Ads().ShowInterstitial(world.Note("finish"));
    world.ShowRewarded();
    world.Step(3);
    EXPECT_THAT(world.outcomes, ElementsAre("finish", "fail"));
    EXPECT_THAT(CallsStartingWith("Load"), IsEmpty());

    // The early requests must not have marked a unit as loading, since both units would then never
    // become ready here.
    AnalyticsManager::Ins()->FetchRemoteConfigDone = true;
    world.Step(4);
    EXPECT_TRUE(world.Mediation().IsInterstitialReady());
    EXPECT_TRUE(world.Mediation().IsRewardedAdReady());
}

TEST(Ads, TheConsentFlagIsTrueOnlyAfterAYes) {
    struct Case {
        const char* name;
        ConsentStatus onRecord;
        std::optional<bool> answer;
        // The flags expected over the whole run, in order: first the one sent at the start from
        // the status on record, then one more if an answer is given.
        std::vector<std::string> flags;
    };
    const std::string no = "SetHasUserConsent False";
    const std::string yes = "SetHasUserConsent True";
    for (const Case& c : {Case{"no answer yet", ConsentStatus::Unknown, {}, {no}},
                          Case{"said yes before", ConsentStatus::Granted, {}, {yes}},
                          Case{"said no before", ConsentStatus::Denied, {}, {no}},
                          Case{"says yes now", ConsentStatus::Unknown, true, {no, yes}},
                          Case{"says no now", ConsentStatus::Granted, false, {yes, no}}}) {
        SCOPED_TRACE(c.name);
        AdWorld world;
        // Set before the start, which is when the first flag is sent. A status of Unknown counts
        // as no consent.
        TestAdverts::Device().Consent = c.onRecord;
        StartAdServices(world);
        if (c.answer) {
            world.Mediation().ShowCmpForExistingUser();
            EXPECT_TRUE(TestAdverts::IsConsentFlowOnScreen());
            TestAdverts::AnswerConsent(*c.answer);
            world.Step(2);
            EXPECT_FALSE(TestAdverts::IsConsentFlowOnScreen());
        }
        EXPECT_EQ(CallsStartingWith("SetHasUserConsent"), c.flags);
    }
}

// The stand-in never reports a reward before a display failure, so the test raises the callbacks itself.
TEST(Ads, ARewardGrantedBeforeADisplayFailureIsNeitherPaidNorCarriedToTheNextAdvert) {
    AdWorld world;
    TestAdverts::Script() = {.Seconds = 3};
    StartAdServices(world);
    world.ShowRewarded();
    world.Step(2);
    // These are the same callbacks the managers listen to, so invoking them here reaches the
    // managers just as a report from the SDK would.
    AdCallbacks& callbacks = AdMediation::Callbacks(AdFormat::Rewarded);
    callbacks.RewardReceived.Invoke();
    callbacks.DisplayFailed.Invoke("The advert broke");
    EXPECT_THAT(world.outcomes, ElementsAre("fail"));
    // The scripted advert knows nothing of the failure raised by hand and is still open, so it has
    // to be closed before the next one can be shown.
    TestAdverts::Close();
    world.Step(4);

    world.ShowRewarded();
    world.Step(2);
    // Closed long before its 3 seconds are over, so this advert has earned nothing itself. A
    // reward left over from the first would turn the second entry into a success.
    TestAdverts::Close();
    world.Step(4);
    EXPECT_THAT(world.outcomes, ElementsAre("fail", "fail"));
    EXPECT_EQ(GamePref::Ins().CheckPointEndData.AdsCount, 0);
}

TEST(Ads, TheBannerHeightIsInCanvasUnitsAndNothingIsUnderItWhenAdvertsAreGone) {
    struct Case {
        const char* name;
        bool adaptive;
        bool isTablet;
        float density;
        bool adsEnabled;
        bool adsRemoved;
        // The expected height is the height in units times the density: 62 * 2.625 = 162.75 for
        // the adaptive banner, 50 * 2 = 100 on a phone and 90 * 2 = 180 on a tablet. Removed
        // adverts give 0, whereas adverts switched off leave the height unknown.
        float height;
    };
    // 1080 pixels at a density of 2.625 are 411 units wide, for an adaptive height of 62 units.
    for (const Case& c : {Case{"adaptive", true, false, 2.625f, true, false, 62 * 2.625f},
                          Case{"fixed on a phone", false, false, 2, true, false, 100},
                          Case{"fixed on a tablet", false, true, 2, true, false, 180},
                          Case{"adverts removed", true, false, 2, true, true, 0},
                          Case{"adverts off", true, false, 2, false, false, MediationManager::UnknownBannerHeight}}) {
        SCOPED_TRACE(c.name);
        AdWorld world;
        TestAdverts::Device().Density = c.density;
        TestAdverts::Device().IsTablet = c.isTablet;
        if (c.adsRemoved) Prefs::SetInt(AdsManager::AdsRemovedKey, 1);
        world.Ads().AdsEnabled = c.adsEnabled;
        world.Mediation().adaptiveBanner = c.adaptive;
        StartAdServices(world);
        EXPECT_FLOAT_EQ(world.Mediation().BannerHeight(), c.height);
        EXPECT_EQ(TestAdverts::IsBannerOnScreen(), c.adsEnabled && !c.adsRemoved);
    }
}

TEST(Ads, ACappingOfZeroStopsInterstitialsForTheRestOfTheRun) {
    AdWorld world;
    // Taken as a gap in seconds, zero would mean no wait at all. Here it means the opposite: after
    // the first interstitial no other becomes due.
    world.Ads().InterstitialConfig = {.InterstitialCappingMin = 0};
    TestAdverts::Script() = {.Seconds = 0.5f, .ClosesItself = true};
    StartAdServices(world);
    world.Ads().ForceShowInterstitial({});
    SitThroughAdvert(world);
    world.StepSeconds(120);
    // The timer reads 0, which would normally mean the gap is over, yet all three questions below
    // are answered with no, even after 120 seconds.
    EXPECT_EQ(world.Mediation().InterstitialTimerMin(), 0);
    EXPECT_FALSE(world.Ads().IsDropBoxInterstitial());
    EXPECT_FALSE(world.Ads().IsLoseInterstital());
    EXPECT_FALSE(world.Ads().IsBackHomeInterstitial());
}

TEST(Ads, ACountryCodeThatCannotBeReadSkipsTheRevenueReportWithOneErrorLine) {
    AdWorld world;
    TestAdverts::Device().CountryCodeFails = true;
    TestAdverts::Script() = {.Seconds = 0.5f, .ClosesItself = true};
    StartAdServices(world);
    // Drops whatever the start has logged, so that the single line expected below comes from the
    // interstitial.
    world.Logs().Clear();
    world.Ads().ShowInterstitial(world.Note("finish"));
    SitThroughAdvert(world);
    // The missing country code costs the report alone; the finish action still runs once.
    EXPECT_THAT(world.outcomes, ElementsAre("finish"));
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("The SDK could not read the country code"));
}

}  // namespace

/*
 * Checks when an app-open advert is loaded and shown: on coming back to the app, on opening it,
 * and after the last one has closed. Most of the tests run on a small world with just the advert
 * managers, where a pause followed by a resume plays the part of leaving and returning. The policy
 * and the first-open flag have to be set before the services start, since they decide whether
 * anything is loaded. The last test runs the full game twice on one data folder, because its rule
 * depends on what the first run saved.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/appopen.h"
#include "platform/remoteconfig.h"
#include "services/AppReviewManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MediationManager.h"
#include "shell/GamePref.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SpawnAdServices.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

long Shows() { return std::ranges::count(TestAppOpenAds::Calls(), "Show test-app-open"); }
long Loads() { return std::ranges::count(TestAppOpenAds::Calls(), "Load test-app-open"); }

struct AppOpenWorld : TestWorld {
    // By default the world has a policy that shows on switching, is past its first open and has
    // its mediation running. With the flag set, only the app-open manager is started, so its
    // advert loads while the mediation stays down.
    explicit AppOpenWorld(AppOpenConfig policy = {.ShowOnSwitch = true}, bool isFirstOpenBeforeMediation = false) {
        SpawnClockManagers();
        SpawnAdServices();
        GamePref::Ins().IsFirstAppOpen = isFirstOpenBeforeMediation;
        AdsManager::Ins()->AppOpenConfig = policy;
        // The advert closes itself after one second, so a check for one on screen has to come
        // within a few frames of the show.
        TestAppOpenAds::Script() = {.Seconds = 1, .ClosesItself = true};
        if (isFirstOpenBeforeMediation) {
            AppOpenAdManager::Ins()->Init();
            Step(4);
        } else {
            StartAdServices(*this);
        }
    }

    AppOpenAdManager& AppOpen() const { return *AppOpenAdManager::Ins(); }
    // Leaves and returns within the same frame, then steps once. The pause also saves, which ends
    // a first open.
    void ComeBack() {
        Application::NotifyPause(true);
        Application::NotifyPause(false);
        Step();
    }
};

TEST(AppOpenAds, WithNoPolicyThatWantsOneNothingIsEverLoaded) {
    AppOpenWorld world({.ShowOnSwitch = false, .ShowOnOpen = 0});
    world.AppOpen().ShowAppOpenAd();
    world.ComeBack();
    world.Step(5);
    // The SDK itself is still initialised; it is the load that needs a policy, and neither a
    // direct request nor a return sets one off.
    EXPECT_THAT(TestAppOpenAds::Calls(), ElementsAre("Initialize"));
}

TEST(AppOpenAds, ComingBackShowsOneOnlyWhenNothingElseIsOnScreenAndTheMediationHasStarted) {
    struct Case {
        const char* name;
        bool showOnSwitch;
        bool duringAdvert;
        bool duringReview;
        bool isFirstOpenBeforeMediation;
        bool isShown;
    };
    for (const Case& c :
         {Case{"allowed", true, false, false, false, true}, Case{"not on switching", false, false, false, false, false},
          Case{"over a rewarded advert", true, true, false, false, false},
          Case{"over the review sheet", true, false, true, false, false},
          Case{"first open, mediation not yet up", true, false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        AppOpenWorld world({.ShowOnSwitch = c.showOnSwitch, .ShowOnOpen = 1}, c.isFirstOpenBeforeMediation);
        // Without this, a case that expects no show would also pass when there was simply nothing
        // loaded. Here an advert is ready in each case, so it is the rule that holds it back.
        ASSERT_TRUE(world.AppOpen().IsAppOpenAdAvailable());
        if (c.duringAdvert) {
            // Thirty seconds keep the rewarded advert on screen for the rest of the case.
            TestAdverts::Script() = {.Seconds = 30};
            AdsManager::Ins()->ShowRewarded("button", "placement", {});
            world.Step(2);
        }
        if (c.duringReview) {
            // The review sheet has to stay open, or it could be gone by the time the player comes
            // back.
            TestReview::Script().ClosesItself = false;
            AppReviewManager::Ins()->Review();
            ASSERT_TRUE(world.StepUntil([] { return AppReviewManager::Ins()->Reviewing(); }, 20));
        }
        if (c.isFirstOpenBeforeMediation) {
            // The SDK's notice alone: a pause would have saved, which ends the first open.
            AppStateEventNotifier::AppStateChanged().Invoke(AppState::Foreground);
        } else {
            world.ComeBack();
        }
        world.Step(2);
        EXPECT_EQ(Shows(), c.isShown ? 1 : 0);
        EXPECT_EQ(TestAppOpenAds::IsOnScreen(), c.isShown);
    }
}

// An advert is good for less than four hours. Loaded at 10:00, it is 3 hours 59 minutes old at
// 13:59 and is shown; at 14:00 it is exactly four hours old and is not.
TEST(AppOpenAds, AnAdvertLoadedAtTenIsShownAtOneMinuteToTwoButNotAtTwo) {
    struct Case {
        DateTime comeBackAt;
        bool isShown;
    };
    for (const Case& c : {Case{DateTime(2025, 7, 3, 13, 59, 0), true}, Case{DateTime(2025, 7, 3, 14, 0, 0), false}}) {
        // A plain world is used because the clock has to be set before the managers are spawned,
        // which AppOpenWorld does in its constructor.
        TestWorld clockWorld;
        // The advert loads a few frames later, in the minute of ten.
        clockWorld.SetDeviceClock(DateTime(2025, 7, 3, 9, 59, 59));
        SpawnClockManagers();
        SpawnAdServices();
        GamePref::Ins().IsFirstAppOpen = false;
        AdsManager::Ins()->AppOpenConfig = {.ShowOnSwitch = true};
        StartAdServices(clockWorld);
        ASSERT_EQ(Loads(), 1);

        clockWorld.SetDeviceClock(c.comeBackAt);
        Application::NotifyPause(true);
        Application::NotifyPause(false);
        clockWorld.Step(3);
        EXPECT_EQ(Shows(), c.isShown ? 1 : 0) << c.comeBackAt.ToString();
        EXPECT_EQ(Loads(), 1) << "a stale advert is not replaced on coming back";
    }
}

TEST(AppOpenAds, ClosingOneLoadsTheNextAtOnce) {
    AppOpenWorld world;
    world.ComeBack();
    world.Step(2);
    ASSERT_TRUE(TestAppOpenAds::IsOnScreen());
    // Closed by hand after a few frames, ahead of the second after which it would close itself, so
    // the next load can be tied to the closing.
    TestAppOpenAds::Close();
    world.Step(2);
    EXPECT_EQ(Loads(), 2);
    world.Step(2);
    EXPECT_TRUE(world.AppOpen().IsAppOpenAdAvailable());
}

// Records the engine's notices and the SDK's in the order they come.
struct NoticeOrder : Component {
    std::vector<std::string> notices;

    void Awake() override {
        AppStateEventNotifier::AppStateChanged().Add(
            [this](AppState state) { notices.push_back(state == AppState::Foreground ? "foreground" : "background"); });
    }
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
};

TEST(AppOpenAds, TheAppStateNoticesFollowThePauseAndPrecedeTheResume) {
    TestWorld world;
    auto& order = world.Spawn<NoticeOrder>();
    world.Step();
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    // The two sources are nested: the notice of the SDK comes after the pause of the engine but
    // before its resume. Code that acts on the foreground notice therefore runs before any
    // component hears of the resume.
    EXPECT_THAT(order.notices, ElementsAre("pause", "background", "foreground", "resume"));
}

TEST(AppOpenAds, ShowOnOpenOverTwoStartsOnOneDataFolder) {
    struct Case {
        int showOnOpen;
        int shownAtFirst;
        int shownAtSecond;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{AppOpenConfig::OnFirstOpen, 1, 0}, Case{AppOpenConfig::OnEveryOpen, 1, 1},
                          Case{AppOpenConfig::OnLaterOpens, 0, 1}}) {
        // Both starts share this world and its data folder, so the second one finds the first open
        // already saved as over.
        GameWorld world;
        for (const int shown : {c.shownAtFirst, c.shownAtSecond}) {
            // Set again before each launch, because the policy reaches the game through the remote
            // configuration of that run.
            TestRemoteConfig::Script().Values["app_open_config"] = Format(R"({"ShowOnOpen":{0}})", c.showOnOpen);
            world.Launch();
            world.StepUntil([] { return LoadSceneManager::Ins()->CurrentSceneId() == SceneId::Game; });
            // The count begins anew with each run, so a policy for every open expects 1 both times
            // and not 2 at the second start.
            EXPECT_EQ(Shows(), shown) << c.showOnOpen;
            world.Quit();
            world.Restart();
        }
    }
}

}  // namespace

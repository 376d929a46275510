/*
 * Plays the start of the game from launch until the loading screen is left, and checks the order
 * and the timing of its stages. The services come up first, then a gate may hold a new player who
 * is offline, and then remote configuration, audio and adverts follow while the bar fills. Tests
 * script the network, the configuration and the ad services, launch, and step frames until a
 * condition holds. Most times are read on the game's clock, with leaving at about 3.1 s as the
 * undisturbed case.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/clock/Times.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/appopen.h"
#include "platform/reachability.h"
#include "platform/remoteconfig.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/startup/LoadProgress.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UILayout.h"

namespace {

using testing::IsEmpty;

// Looked up on every call because the canvas belongs to one run and is gone once the game is
// playable. Call it only while the loading screen exists.
LoadProgress& Bar() { return *SceneObject::Find("CanvasLoad")->GetComponentInChildren<LoadProgress>(); }
std::string Percent() { return Bar().percentText->Text(); }
// The analytics start asks the SDK as soon as it has a network.
bool IsPastGate() { return !TestAnalytics::Calls().empty(); }
bool IsNoticeOpen() { return UIManager::Ins()->IsOpen<PopupNoInternet>(); }
// The transition object is active only while scenes change, so this marks the end of loading.
bool IsLeaving() { return LoadSceneManager::Ins()->Transition()->Object().ActiveSelf(); }

class StartUp : public testing::Test {
protected:
    // Sets the network before the launch and the gate's switch during it, so both are in place
    // when the start-up reads them. Level 0 stands for a new player.
    void LaunchWithGate(bool isOnline, int levelIndex = 0) {
        Reachability::SetReachable(isOnline);
        world.Launch([=](GamePref& pref) {
            pref.LevelIndex = levelIndex;
            CheckInternetConf::Ins().CheckOnOpen = true;
        });
    }

    // On the game's clock.
    double TimeOf(const std::function<bool()>& condition) {
        // If the condition is never met this records a failure and still returns the time, so the
        // caller's own check may fail as well.
        EXPECT_TRUE(world.StepUntil(condition));
        return Time::Time();
    }

    GameWorld world;
};

TEST_F(StartUp, BringsTheServicesUpInOrderBehindTheBar) {
    world.Launch();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // One stage per frame: first the clock, then the popup templates, then the cached check
    // settings and the gate. The negative checks in between fail if two stages fall into one
    // frame.
    world.Step();
    EXPECT_TRUE(Times::Ins()->IsFetched());
    EXPECT_FALSE(UIManager::Ins()->HasTemplate<PopupNoInternet>());
    world.Step();
    EXPECT_TRUE(UIManager::Ins()->HasTemplate<PopupNoInternet>());
    EXPECT_FALSE(GamePref::Ins().CachedCheckInternetConf);
    world.Step();
    EXPECT_EQ(GamePref::Ins().CachedCheckInternetConf.get(), &CheckInternetConf::Ins());
    EXPECT_TRUE(IsPastGate());

    EXPECT_THAT(TestAdverts::Calls(), IsEmpty()) << "the ad services wait for the remote configuration";
    // The switch reads false until the audio manager is initialised, so it serves as the sign that
    // the wait for the configuration is over.
    EXPECT_FALSE(AudioManager::Ins()->MusicEnabled());
    EXPECT_NEAR(TimeOf([] { return AudioManager::Ins()->MusicEnabled(); }), 0.6, 0.05);
    EXPECT_TRUE(AnalyticsManager::Ins()->FetchRemoteConfigSuccess);
    EXPECT_FALSE(TestAdverts::Calls().empty());

    world.Step(54);
    EXPECT_EQ(Percent(), "60%");
    world.Step(90);
    EXPECT_EQ(Percent(), "80%");
    EXPECT_NEAR(TimeOf(IsLeaving), 3.1, 0.1);
    EXPECT_EQ(Percent(), "100%");

    world.StepUntilPlayable();
    EXPECT_EQ(SceneObject::Find("CanvasLoad"), nullptr);
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(StartUp, RemoteConfigurationEndsItsOwnWaitButNotTheBars) {
    // Sixty seconds keep the real fetch out of the test. Only the flag set by hand below can end
    // the wait.
    TestRemoteConfig::Script().Seconds = 60;
    world.Launch();
    world.StepSeconds(1);
    AnalyticsManager::Ins()->FetchRemoteConfigSuccess = true;
    EXPECT_NEAR(TimeOf([] { return AudioManager::Ins()->MusicEnabled(); }), 1, 0.1);
    // Audio came up at about 1 s, later than in an undisturbed start, yet the leaving time stays
    // the same: the bar runs on its own time.
    EXPECT_NEAR(TimeOf(IsLeaving), 3.05, 0.05);
}

TEST_F(StartUp, WaitsFiveSecondsForAnAppOpenAdvertOnlyWhenOneIsDue) {
    struct Case {
        int showOnOpen;
        bool adsEnabled;
        bool fills;
        double seconds;
        bool isShown;
    };
    // Only the first row waits in vain: the advert is due and enabled but does not load, so 3.1 +
    // 5 = 8.1 s. In the last two rows no advert is wanted, and the one that could load is not
    // shown.
    for (const Case c : {Case{AppOpenConfig::OnFirstOpen, true, false, 8.1, false},
                         Case{AppOpenConfig::OnFirstOpen, true, true, 3.1, true},
                         Case{AppOpenConfig::OnFirstOpen, false, true, 3.1, false},
                         Case{AppOpenConfig::OnLaterOpens, true, true, 3.1, false}}) {
        world.Restart();
        TestRemoteConfig::Script().Values["app_open_config"] = Format(R"({"ShowOnOpen":{0}})", c.showOnOpen);
        world.Launch();
        // These belong to the new run, so they are set after the launch but before the first step.
        TestAppOpenAds::Script().LoadsSucceed = c.fills;
        AdsManager::Ins()->AdsEnabled = c.adsEnabled;
        EXPECT_NEAR(TimeOf(IsLeaving), c.seconds, 0.1) << c.showOnOpen << c.adsEnabled << c.fills;
        EXPECT_EQ(std::ranges::count(TestAppOpenAds::Calls(), "Show test-app-open"), c.isShown ? 1 : 0);
    }
}

TEST_F(StartUp, TheGateLetsThroughAReturningPlayerOfflineAndANewOneOnline) {
    for (const bool isNew : {true, false}) {
        world.Restart();
        // One flag sets both sides: the new player, level 0, is online and the returning one,
        // level 1, is offline.
        LaunchWithGate(isNew, isNew ? 0 : 1);
        world.Step(3);
        // Offline, the analytics start waits for the network, so only the start's going on shows the gate passed.
        EXPECT_EQ(IsPastGate(), isNew);
        EXPECT_FALSE(UIManager::Ins()->HasInstance<PopupNoInternet>());
        EXPECT_NEAR(TimeOf(IsLeaving), 3.1, 0.1);
    }
}

TEST_F(StartUp, ANewPlayerOfflineIsToldAgainFiveSecondsAfterEachClose) {
    LaunchWithGate(false);
    // Well past the usual 3.1 s, so a gate that gave way by itself would show.
    world.StepSeconds(7);
    for (int closes = 0; closes < 2; ++closes) {
        world.StepUntilPopup<PopupNoInternet>().Close();
        // Timed from when the notice is really gone, so its closing does not count towards the
        // five seconds.
        const double closed = TimeOf([] { return !IsNoticeOpen(); });
        EXPECT_NEAR(TimeOf(IsNoticeOpen) - closed, 5, 0.05);
    }
    EXPECT_FALSE(IsPastGate());

    Reachability::SetReachable(true);
    // One frame after the network returns the gate opens, without waiting for the player to close
    // the notice.
    world.Step();
    EXPECT_TRUE(IsPastGate());
    world.StepUntilPlayable();
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
}

TEST_F(StartUp, TheGateFollowsTheSwitchesOfTheLastRun) {
    LaunchWithGate(true);
    // Three frames take the run to the point where it caches the switches for the next one.
    world.Step(3);
    world.Relaunch();
    // The live setting is off again after the relaunch, so the notice below can only come from the
    // cached switches.
    ASSERT_FALSE(CheckInternetConf::Ins().CheckOnOpen);
    Reachability::SetReachable(false);
    world.Step(3);
    EXPECT_TRUE(IsNoticeOpen());
    EXPECT_EQ(world.Logs().Count("Cache check internet config"), 1);
}

TEST_F(StartUp, OkWaitsForTheNetworkDuringStartUpAndOnlyClosesLater) {
    LaunchWithGate(false);
    const auto& notice = world.StepUntilPopup<PopupNoInternet>();
    world.Pointer().ClickButton("ButtonOk");
    world.StepSeconds(2);
    // While the start-up waits, OK shows the loading sign in place of its text and keeps the
    // notice open until there is a network.
    EXPECT_TRUE(IsNoticeOpen());
    EXPECT_TRUE(notice.loadingGo->ActiveSelf());
    EXPECT_FALSE(notice.okTextGo->ActiveSelf());
    Reachability::SetReachable(true);
    world.StepSeconds(1);
    EXPECT_FALSE(IsNoticeOpen());

    world.StepUntilPlayable();
    Reachability::SetReachable(false);
    // Once the game is playable the same button closes the notice even though the network is still
    // off.
    UIManager::Ins()->Open<PopupNoInternet>();
    world.StepUntilPopup<PopupNoInternet>();
    world.Pointer().ClickButton("ButtonOk");
    world.StepSeconds(1);
    EXPECT_FALSE(IsNoticeOpen());
}

TEST_F(StartUp, TheBarAndItsLineStandAboveTheBannerFromTheFirstFrameAndStayWhenItComes) {
    world.Launch();
    world.Step();
    const auto onScreen = [](const Component& part) { return UILayout::OnScreen(part.GetRectTransform()); };
    ASSERT_FALSE(TestAdverts::IsBannerOnScreen());
    // Both are measured before the banner exists, to compare with their places once it is there.
    const Rect bar = onScreen(Bar());
    const Rect line = onScreen(*Bar().loadingText);
    ASSERT_TRUE(world.StepUntil(TestAdverts::IsBannerOnScreen));
    world.Step();
    // The space kept is the banner's usual height until its own is known: a settle of a few units at most.
    EXPECT_NEAR(onScreen(Bar()).y, bar.y, 8);
    EXPECT_NEAR(onScreen(*Bar().loadingText).y, line.y, 8);
    const Rect banner = onScreen(*SceneObject::Find("TestBanner")->GetComponentInChildren<Image>());
    EXPECT_EQ(banner.y, 0) << "the strip lies along the bottom";
    // The lower edge of the text has to clear the upper edge of the banner.
    EXPECT_GT(line.y, banner.Max().y);
}

TEST_F(StartUp, TheBarRoundsHalvesToEvenAndItsDotsGoRound) {
    world.Launch();
    // Both values are exact in binary, so they are true halves: 12.5 goes down to 12 and 37.5 up
    // to 38. Rounding halves up would give 13.
    for (const auto& [progress, text] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}}) {
        Bar().SetProgress(progress);
        EXPECT_EQ(Percent(), text);
        const auto end = [](const RectTransform* rect) { return RectTransformUtility::ScreenRect(*rect); };
        // The indicator sits on the right end of the filled part.
        EXPECT_NEAR(end(Bar().indicatorTransform).Center().x, end(Bar().progressTransform).Max().x, 0.01f);
    }
    // The text is checked before each wait, so the first entry is the one shown at launch. Three
    // dots are followed by none.
    for (const char* text : {"Loading...", "Loading", "Loading.", "Loading..", "Loading..."}) {
        EXPECT_EQ(Bar().loadingText->Text(), text);
        world.Step(30);
    }
}

}  // namespace

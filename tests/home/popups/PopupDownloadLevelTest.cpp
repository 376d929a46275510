/*
 * Tests the offer to download further levels, from the first headline to the coins landing at
 * home. A loopback HTTP server delivers the room files, and replies set on it make chosen levels
 * fail. SetUp launches home, opens the offer and keeps the popup, which the tests then drive by
 * its buttons. The server's request list shows what was really fetched. Each level that arrives
 * pays 2 coins on top of the starting 100.
 */
#include "home/popups/PopupDownloadLevel.h"

#include <gmock/gmock.h>

#include "core/EventManager.h"
#include "home/CanvasHome.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LevelDownloads.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ShownCounters.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// At the offer of the last three levels of the first pack, served over HTTP.
class PopupDownloadLevelTest : public testing::Test {
protected:
    static constexpr int FirstLevel = 7;

    void SetUp() override {
        // The address has to be set before the launch, so that the game starts with the loopback
        // server as its content source.
        Settings::Set("content.remote", server.Url());
        world.LaunchToHome(FirstLevel, [](GamePref& pref) { pref.CoinCount = 100; });
        // Counts announcements of a coin change, which are separate from the change of CoinCount
        // itself.
        EventManager::Ins().Register(EventId::ChangeCoinCount, [this](const std::any&) { ++coinEvents; });
        OpenDownloadOffer(world);
        popup = &world.StepUntilPopup<PopupDownloadLevel>();
    }

    static std::string RoomFile(int levelIndex) { return "/" + RoomReference(levelIndex).Key + ".json"; }
    // The status 500 stays in force for this file until ClearReplies, so repeated requests fail as
    // well.
    void FailLevel(int levelIndex) { server.SetReply(RoomFile(levelIndex), {.Status = 500}); }

    // The names of the popup's buttons that are on screen.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> names;
        for (const Button* button : popup->Object().GetComponentsInChildren<Button>()) {
            // ActiveInHierarchy also rules out a button whose own object is active inside a hidden
            // parent. The names keep the order of the popup's children, which the ElementsAre
            // checks depend on.
            if (button->Object().ActiveInHierarchy()) names.push_back(button->Object().Name());
        }
        return names;
    }

    void ExpectOffer(const std::string& headline, const std::string& reward) {
        EXPECT_EQ(popup->txtDes->Text(), headline);
        EXPECT_EQ(popup->reward->Text(), reward);
        EXPECT_THAT(Buttons(), ElementsAre("ButtonDownload", "ButtonClose"));
        EXPECT_FALSE(popup->progressBar->ActiveSelf() || popup->txtDes2->Object().ActiveSelf());
    }

    static bool HomeOffersPlay() { return CanvasHome::Ins()->playButton->Object().ActiveSelf(); }
    static bool IsBlocked() { return UIManager::Ins()->inputBlocker->ActiveSelf(); }

    GameWorld world;
    LoopbackServer server{Application::ContentFolder() + "/remote"};
    PopupDownloadLevel* popup = nullptr;
    int coinEvents = 0;
};

}  // namespace

// The action waits for the close animation: no call right after the press, one a second later. The
// second opening sets no action, and the count staying at 1 shows that the old one was dropped.
TEST_F(PopupDownloadLevelTest, ClosingTheOfferRunsItsActionOnceAfterTheAnimationAndDownloadsNothing) {
    ExpectOffer("3 more New Levels!", "6");
    int closings = 0;
    popup->OnClose([&] { ++closings; });
    world.Pointer().ClickButton("ButtonClose");
    EXPECT_TRUE(UIManager::Ins()->IsAnyPopupOpen());
    EXPECT_EQ(closings, 0);
    world.StepSeconds(1);
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
    EXPECT_EQ(closings, 1);

    UIManager::Ins()->Open<PopupDownloadLevel>()->InitPopup({RoomReference(FirstLevel)});
    EXPECT_EQ(&world.StepUntilPopup<PopupDownloadLevel>(), popup);
    LeaveDownloadPopup(world, "ButtonClose");
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(server.Requests(), Not(Contains(RoomFile(FirstLevel))));
}

TEST_F(PopupDownloadLevelTest, CountsThroughEveryLevelWithNoWayOutAndPaysOnlyForThoseThatArrived) {
    // Of levels 7, 8 and 9 the middle one fails, so the download has to go on past a failure.
    FailLevel(FirstLevel + 1);
    world.Pointer().ClickButton("ButtonDownload");
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_TRUE(popup->progressBar->ActiveSelf());

    std::vector<std::string> counts;
    ASSERT_TRUE(world.StepUntil(
        [&] {
            const std::string& count = popup->countLevelProgress->Text();
            // Records a label only when it differs from the last one, since it is read every
            // frame. The bare "0/3" is left out because it is not one of the "Downloading" labels
            // being checked.
            if (count != "0/3" && (counts.empty() || counts.back() != count)) counts.push_back(count);
            return !Buttons().empty();
        },
        20000));
    // The label reaches 2/3 although level 8 failed, so it counts the levels dealt with, not those
    // that arrived.
    EXPECT_THAT(counts, ElementsAre("Downloading 0/3", "Downloading 1/3", "Downloading 2/3"));
    EXPECT_THAT(Buttons(), ElementsAre("ButtonCollect"));
    EXPECT_EQ(popup->txtDes2->Text(), "2 Levels Downloaded!");
    EXPECT_EQ(popup->reward->Text(), "4");
    // Two levels arrived: 100 + 2 * 2.
    EXPECT_EQ(GamePref::Ins().CoinCount, 104);
    LeaveDownloadPopup(world, "ButtonCollect");
    EXPECT_TRUE(HomeOffersPlay());

    // The level that failed is offered again when its turn comes, and can be collected like the first time.
    server.ClearReplies();
    GamePref::Ins().LevelIndex = FirstLevel + 1;
    // Home has to be initialised again to take up the new level index. Levels 7 and 9 are already
    // there, so only level 8 is offered, for 2 coins.
    CanvasHome::Ins()->Init();
    OpenDownloadOffer(world);
    ExpectOffer("1 more New Levels!", "2");
    DownloadOffer(world);
    LeaveDownloadPopup(world, "ButtonCollect");
    EXPECT_EQ(GamePref::Ins().CoinCount, 106);
}

// 0.457 shows as 45, where rounding would give 46; the bar itself keeps the exact fraction.
TEST_F(PopupDownloadLevelTest, ThePercentIsTruncated) {
    popup->OnDownloadProcress(0, 3, 0.457f);
    EXPECT_EQ(popup->pecentProgress->Text(), "45");
    EXPECT_FLOAT_EQ(popup->imgProgressBar->FillAmount(), 0.457f);
}

// The first level is fetched before the offer is accepted. It still counts among the three paid
// levels, 100 + 3 * 2, and the single request shows that the cached file was used.
TEST_F(PopupDownloadLevelTest, ALevelAlreadyCachedIsPaidForWithoutBeingFetchedAgain) {
    ASSERT_TRUE(world.Await(Content::DownloadDependencies(RoomReference(FirstLevel).RuntimeKey())));
    DownloadOffer(world);
    EXPECT_EQ(popup->txtDes2->Text(), "3 Levels Downloaded!");
    EXPECT_EQ(GamePref::Ins().CoinCount, 106);
    EXPECT_THAT(server.Requests(), Contains(RoomFile(FirstLevel)).Times(1));
}

TEST_F(PopupDownloadLevelTest, CoinsAreCreditedAtOnceAndAnnouncedOnceWhenTheyLandHoweverOftenCollectIsPressed) {
    DownloadOffer(world);
    world.StepSeconds(2);
    EXPECT_EQ(GamePref::Ins().CoinCount, 106);
    // The popup still shows the old amount although the preference already holds 106, because the
    // display waits for the coins to land.
    EXPECT_EQ(ShownOn<CoinDisplay>(*popup), "100");

    world.Pointer().ClickButton("ButtonCollect");
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(coinEvents, 0);
    ASSERT_TRUE(world.StepUntil([&] { return coinEvents > 0; }));
    EXPECT_TRUE(IsBlocked());
    // As a second finger would, which went down before the blocker came up.
    popup->btnCollect->OnClick().Invoke();

    // Long enough for a second flight of coins to land and raise another event, had one started.
    world.StepSeconds(4);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(GamePref::Ins().CoinCount, 106);
    EXPECT_EQ(ShownOn<CoinDisplay>(*CanvasHome::Ins()), "106");
    EXPECT_FALSE(IsBlocked() || UIManager::Ins()->IsAnyPopupOpen());
}

TEST_F(PopupDownloadLevelTest, WhenEveryLevelFailsNothingIsPaidAndOkLeadsBackToTheSameOffer) {
    // Fails all three offered levels, 7 to 9.
    for (int i = 0; i < 3; ++i) FailLevel(FirstLevel + i);
    DownloadOffer(world);
    EXPECT_EQ(popup->txtDes2->Text(), "Please check your internet connection");
    EXPECT_THAT(Buttons(), ElementsAre("ButtonOk"));
    EXPECT_EQ(GamePref::Ins().CoinCount, 100);

    LeaveDownloadPopup(world, "ButtonOk");
    // Without its room the current level cannot be played, so home must not show the play button.
    EXPECT_FALSE(HomeOffersPlay());
    OpenDownloadOffer(world);
    ExpectOffer("3 more New Levels!", "6");
}

TEST_F(PopupDownloadLevelTest, WithoutANetworkTheOfferWaitsUnderTheNotice) {
    Reachability::SetReachable(false);
    world.Pointer().ClickButton("ButtonDownload");
    // Confirming the notice must close only the notice; the offer beneath stays as it was and can
    // be accepted once the network is back.
    world.Pointer().Click(world.StepUntilPopup<PopupNoInternet>().okButton->Object());
    ASSERT_TRUE(world.StepUntil([] { return !UIManager::Ins()->IsOpen<PopupNoInternet>(); }));
    ExpectOffer("3 more New Levels!", "6");

    Reachability::SetReachable(true);
    DownloadOffer(world);
    EXPECT_EQ(popup->txtDes2->Text(), "3 Levels Downloaded!");
}

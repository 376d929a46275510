/*
 * Covers the drop box that appears after a won room: when it first comes, what opening it gives,
 * and how its rewards are sent or skipped. PlayToTheBox wins the level to bring the popup up, and
 * OpenAndWaitForGotIt opens the box and waits for its confirm button. Crediting and announcing are
 * checked apart, since the preferences change at opening and the events follow later.
 */
#include "home/popups/PopupDropBox.h"

#include "play/level/LevelManager.h"
#include "tests/home/popups/PopupsInGame.h"

namespace {

using PopupPlayer::CanPress;

class DropBoxPopup : public PopupsInGame {
protected:
    static constexpr int FirstLevelIndex = 7;

    PopupDropBox& PlayToTheBox() {
        // The ticket pays for ButtonOpen.
        Start(FirstLevelIndex, [](GamePref& pref) { pref.TicketCount = 1; });
        world.Player().PlayRoom();
        return world.StepUntilPopup<PopupDropBox>();
    }
    void OpenAndWaitForGotIt(const PopupDropBox& popup) {
        Press(popup, "ButtonOpen");
        ASSERT_TRUE(world.StepUntil([&] { return CanPress(popup, "ButtonGotIt"); }));
    }
};

TEST_F(DropBoxPopup, DoesNotComeBeforeItsLevel) {
    Start(FirstLevelIndex - 1);
    world.Player().PlayRoom();
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
    // HasInstance is stricter than a check for an open popup: the box must not even have been
    // created.
    EXPECT_FALSE(UIManager::Ins()->HasInstance<PopupDropBox>());
}

TEST_F(DropBoxPopup, CreditsOnOpeningAndSendsTheRewardsByItselfAfterFiveSeconds) {
    const PopupDropBox& popup = PlayToTheBox();
    EXPECT_FALSE(CanPress(popup, "ButtonOpen") || CanPress(popup, "ButtonGotIt")) << "the box is still landing";
    OpenAndWaitForGotIt(popup);
    EXPECT_EQ(Pref().CoinCount, 10);
    // The player starts with one hint, so the box adds one, along with 10 coins.
    EXPECT_EQ(Pref().HintCount, 2);
    EXPECT_FALSE(CanPress(popup, "ButtonOpen") || CanPress(popup, "ButtonSkip"));

    // Counted from the moment the button can be pressed: at 4.9 seconds it still works, and at 5.1
    // the rewards have left by themselves.
    world.StepSeconds(4.9);
    EXPECT_TRUE(CanPress(popup, "ButtonGotIt"));
    world.StepSeconds(0.2);
    EXPECT_FALSE(CanPress(popup, "ButtonGotIt"));
    EXPECT_EQ(raised[EventId::ChangeCoinCount] + raised[EventId::ChangeHintCount], 0);

    StepUntilClosed(popup);
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 1);
    EXPECT_EQ(raised[EventId::ChangeHintCount], 1);
    EXPECT_TRUE(world.Player().PlaceNext());
}

TEST_F(DropBoxPopup, GotItRunsOncePerOpening) {
    const PopupDropBox& popup = PlayToTheBox();
    for (int opening = 1; opening <= 2; ++opening) {
        UIManager::Ins()->Open<PopupDropBox>();
        OpenAndWaitForGotIt(popup);
        // The press comes at 4 seconds and the wait after it runs past the 5-second mark, so an
        // automatic send that was still pending would raise a second event.
        world.StepSeconds(4);
        Press(popup, "ButtonGotIt");
        world.StepSeconds(5);
        EXPECT_FALSE(IsOpen(popup));
        EXPECT_EQ(raised[EventId::ChangeHintCount], opening);
        EXPECT_EQ(Pref().CoinCount, 10 * opening);
    }
}

TEST_F(DropBoxPopup, SkipGivesNothingAndShowsAnInterstitialOnlyWhenOneIsDue) {
    for (const bool isDue : {false, true}) {
        const PopupDropBox& popup = PlayToTheBox();
        if (isDue) MakeInterstitialsDue();
        Press(popup, "ButtonSkip");
        EXPECT_EQ(StepUntilAdvert(), isDue);
        // Without an advert the popup has closed by the time the wait for one gives up; with one
        // it stays open beneath.
        EXPECT_EQ(IsOpen(popup), isDue);
        StepUntilClosed(popup);
        EXPECT_EQ(Pref().CoinCount, 0);
        EXPECT_EQ(Pref().HintCount, 1);
        EXPECT_TRUE(world.Player().PlaceNext());
    }
}

}  // namespace

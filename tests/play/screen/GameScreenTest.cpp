/*
 * Plays through the buttons of the game screen: the hint button with its badge, tutorial and drag
 * lock, the way home, and the progress bar. Clicks go through the pointer, so a button that cannot
 * be clicked makes the test fail by throwing. Hints live in two counts: GamePref holds those the
 * player owns, and Room holds how many more stickers the current hint still covers.
 */
#include <gmock/gmock.h>

#include "home/popups/PopupMoreHint.h"
#include "platform/ads.h"
#include "play/room/Room.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "play/tutorial/Tutorial.h"
#include "services/ads/AdsManager.h"
#include "tests/support/GameWorld.h"

namespace {

class GameScreen : public testing::Test {
protected:
    static ButtonHint& Hint() { return *CanvasGame::Ins()->buttonHint; }

    // What the hint button wears: "free", the count, or "more".
    static std::string Badges() {
        return std::string(Hint().freeObj->ActiveInHierarchy() ? "free" : "") +
               (Hint().countObj->ActiveInHierarchy() ? Hint().countText->Text() : "") +
               (Hint().moreObj->ActiveInHierarchy() ? "more" : "");
    }

    void Press(const char* button) { world.Pointer().ClickButton(button, &CanvasGame::Ins()->Object()); }

    GameWorld world;
};

TEST_F(GameScreen, ANewPlayerHasNoWayHomeAndGetsTheHintButtonFromItsTutorial) {
    world.LaunchToLevel();
    EXPECT_THROW(Press("ButtonHome"), std::runtime_error);
    // The button must stay hidden up to the tutorial's sticker, so it is checked before each
    // placement and not just at the end.
    for (int placed = 0; placed < Tutorial::Ins()->HintTutorialStickerIndex(); ++placed) {
        EXPECT_FALSE(Hint().Object().ActiveSelf());
        ASSERT_TRUE(world.Player().PlaceNext());
    }
    world.StepSeconds(1);
    EXPECT_EQ(Badges(), "free");
    EXPECT_TRUE(Hint().clickHandTransform->Object().ActiveInHierarchy());

    Press("ButtonHint");
    world.StepSeconds(1);
    EXPECT_EQ(Badges(), "more");
    EXPECT_FALSE(Hint().clickHandTransform->Object().ActiveSelf());
    // Pressing the button does not finish the tutorial; the flag is cleared once the hinted
    // sticker is placed.
    ASSERT_TRUE(world.Player().PlaceNext());
    EXPECT_FALSE(GamePref::Ins().IsHintTut);
}

TEST_F(GameScreen, AnUnansweredHintTutorialDoesNotFollowIntoTheNextLevel) {
    world.LaunchToLevel(1);
    Hint().StartHintTutorial();
    // The tutorial was started but its button never pressed. The new level must show the real
    // count again, without the hand.
    world.OpenLevel(0);
    EXPECT_EQ(Badges(), "1");
    EXPECT_FALSE(Hint().clickHandTransform->Object().ActiveSelf());
}

TEST_F(GameScreen, AHintIsSpentOnlyWhenThereIsOneAndAStickerToShow) {
    world.LaunchToLevel(1, [](GamePref& pref) { pref.HintCount = 0; });
    EXPECT_EQ(Badges(), "more");
    Press("ButtonHint");
    world.StepUntilPopup<PopupMoreHint>();
    // With no hint to spend, the press opens the popup and starts no chain in the room.
    EXPECT_EQ(Room::Ins()->HintCount(), 0);
    UIManager::Ins()->CloseAll();

    GamePref::Ins().AddHint(2, "", "", true);
    EXPECT_EQ(Badges(), "2");
    Press("ButtonHint");
    EXPECT_EQ(Badges(), "1");
    EXPECT_EQ(Room::Ins()->HintCount(), 2) << "it covers the next two stickers as well";

    // An empty room has nothing to point at, so the click must leave the last hint unspent.
    Room::Ins()->Clear();
    Hint().OnClick();
    EXPECT_EQ(GamePref::Ins().HintCount, 1);
}

TEST_F(GameScreen, TheHintButtonIsLockedFromALiftUntilItHasFadedBackIn) {
    world.LaunchToLevel(1);
    Hint().OnStartDrag();
    world.StepSeconds(0.2);
    Hint().OnEndDrag();
    // 0.2 seconds is too short for the button to fade back in, so the second lift begins while the
    // first fade is still running.
    world.StepSeconds(0.2);
    // The fade of the drop before must not unlock it in the middle of this lift.
    Hint().OnStartDrag();
    world.StepSeconds(1);
    EXPECT_EQ(Hint().canvasGroup->Alpha(), 0.5f);
    Hint().OnEndDrag();
    // The button is still locked right after the drop, so this press changes nothing. The same
    // press half a second later spends the hint and leaves "more".
    Press("ButtonHint");
    EXPECT_EQ(Badges(), "1");
    world.StepSeconds(0.5);
    Press("ButtonHint");
    EXPECT_EQ(Badges(), "more");
}

TEST_F(GameScreen, TheWayHomeWaitsForAnInterstitialThatIsDue) {
    world.LaunchToLevel(1);
    // A BackHomeCount of 1 makes the advert due on the first way home.
    AdsManager::Ins()->InterstitialConfig = {.ShowOnWinEnableLevel = false, .EnableLevel = 1, .BackHomeCount = 1};
    // Keeps the advert open until the test closes it, which shows that the game really waits:
    // after five seconds the level is still active.
    TestAdverts::Script().ClosesItself = false;
    Press("ButtonHome");
    world.StepSeconds(5);
    ASSERT_TRUE(TestAdverts::IsOnScreen());
    EXPECT_TRUE(CanvasGame::Ins()->IsActive());
    TestAdverts::Close();
    world.StepUntilHome();

    world.OpenLevel(1);
    // The flag set by the home button must not survive into the next level, or that level would
    // count as being left.
    EXPECT_FALSE(CanvasGame::Ins()->IsBackingHome());
}

TEST_F(GameScreen, TheProgressBarRoundsHalvesToEvenAndEndsOnItsLastTarget) {
    world.LaunchToLevel();
    Progress& progress = *CanvasGame::Ins()->progress;
    progress.SetProgress(0.125f);
    // 12.5 rounds to the even 12, while 37.5 below rounds to the even 38. Rounding halves up would
    // give 13 here.
    EXPECT_EQ(progress.progressText->Text(), "12%");
    EXPECT_EQ(progress.progressTransform->SizeDelta().x, 31.25f);

    progress.UpdateProgress(0.25f);
    // The first move is still running when the second target arrives; the bar must end on the
    // later one, not on 25%.
    world.StepSeconds(0.1);
    progress.UpdateProgress(0.375f);
    world.StepSeconds(1);
    EXPECT_EQ(progress.progressText->Text(), "38%");
}

}  // namespace

/*
 * Runs the popup that sells a hint inside a real level, reached by tapping the hint button with no
 * hints left. The tests compare three things that change at different moments: the stored coins
 * and hints, the count on the button, and the raised currency events. One follows a purchase to
 * its landing, the other a refused one.
 */
#include "home/popups/PopupMoreHint.h"

#include "home/popups/NotEnoughNote.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "tests/home/popups/PopupsInGame.h"

namespace {

class MoreHintPopup : public PopupsInGame {
protected:
    static ButtonHint& HintButton() { return *CanvasGame::Ins()->buttonHint; }

    // Writing the counts straight into the player's data does not redraw the button, hence
    // UpdateCount. A hint count of zero is what makes the click open the popup instead of using a
    // hint.
    PopupMoreHint& AskForAHint(int coins) {
        Pref().CoinCount = coins;
        Pref().HintCount = 0;
        HintButton().UpdateCount();
        world.Pointer().Click(HintButton().Object());
        return world.StepUntilPopup<PopupMoreHint>();
    }
};

TEST_F(MoreHintPopup, SellsOneHintWhichTheButtonShowsWhenItLands) {
    Start(1);
    // Exactly the price: 800 coins leave 0. The refusal test uses 799 for the other side of that
    // limit.
    const PopupMoreHint& popup = AskForAHint(800);
    Press(popup, "ButtonUseCoin");
    EXPECT_EQ(Pref().CoinCount, 0);
    EXPECT_EQ(Pref().HintCount, 1);
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 1);
    // The flying hint has to end on the real button, so the target inside the popup may be off by
    // less than one screen unit.
    const Vector2 miss =
        PointerDriver::ScreenPoint(*popup.hintPoint) - PointerDriver::ScreenPoint(HintButton().Object());
    EXPECT_LT(miss.Magnitude(), 1);

    world.StepSeconds(0.5);
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_EQ(HintButton().countText->Text(), "0");
    EXPECT_FALSE(PopupPlayer::CanPress(popup, "ButtonUseAd")) << "the faded box must not sell another";

    StepUntilClosed(popup);
    EXPECT_EQ(HintButton().countText->Text(), "1");
    // The button gets its new number without the hint event, so a listener to that event would not
    // hear of this purchase.
    EXPECT_EQ(raised[EventId::ChangeHintCount], 0);

    // Asking again sets the stored hints back to 0, so the 1 below comes from the advert alone.
    Press(AskForAHint(0), "ButtonUseAd");
    StepUntilClosed(popup);
    EXPECT_EQ(Pref().HintCount, 1);
}

TEST_F(MoreHintPopup, TooFewCoinsOnlyPlayTheNoteWhichAnotherPressRestarts) {
    Start(1);
    const PopupMoreHint& popup = AskForAHint(799);
    const auto alpha = [&] { return popup.notEnoughNote->notEnoughText->GetColor().a; };
    const auto y = [&] { return popup.notEnoughNote->notEnoughTransform->AnchoredPosition().y; };
    EXPECT_EQ(alpha(), 0);
    // The second press comes while the note stands fully opaque at -150. Finding it half faded
    // near -200 again proves a restart, as a note merely left running would still read 1.
    for (int press = 0; press < 2; ++press) {
        Press(popup, "ButtonUseCoin");
        EXPECT_NEAR(alpha(), 0.5, 0.05);
        EXPECT_NEAR(y(), -200, 5);
        world.StepSeconds(1.4);
        EXPECT_EQ(alpha(), 1);
        EXPECT_EQ(y(), -150);
    }
    world.StepSeconds(0.7);
    EXPECT_EQ(alpha(), 0);

    Press(popup, "ButtonClose");
    StepUntilClosed(popup);
    EXPECT_EQ(Pref().CoinCount, 799);
    EXPECT_EQ(Pref().HintCount, 0);
}

}  // namespace

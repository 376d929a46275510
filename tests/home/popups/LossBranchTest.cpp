/*
 * Follows a lost level through its two popups: PopupRevive, which offers coins or an advert, and
 * PopupLose, which appears once the revival is declined. The tests force the loss through
 * LevelManager and press the real buttons, then check coins, the loss record and whether play goes
 * on. They rely on PopupsInGame for starting levels, pressing and adverts.
 */
#include "home/popups/NotEnoughNote.h"
#include "home/popups/PopupLose.h"
#include "home/popups/PopupRevive.h"
#include "play/level/LevelManager.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/home/popups/PopupsInGame.h"

namespace {

using PopupPlayer::CanPress;

class LossBranch : public PopupsInGame {
protected:
    // Asks the level manager for the loss check directly, so no test has to wait for a clock to
    // run down.
    PopupRevive& RunOutOfTime() {
        LevelManager::Ins()->CheckLoseLevel();
        return world.StepUntilPopup<PopupRevive>();
    }
    PopupLose& GiveUp() {
        Press(RunOutOfTime(), "ButtonNoThanks");
        return world.StepUntilPopup<PopupLose>();
    }
};

// Tries both sides of the price in one popup. At 799 the note shows and the coins stay; at 800 the
// same popup takes them all. The single coin event covers both presses, so the refused one raised
// none.
TEST_F(LossBranch, ReviveCostsExactly800Coins) {
    Start(1, [](GamePref& pref) { pref.CoinCount = 799; });
    const PopupRevive& popup = RunOutOfTime();
    EXPECT_EQ(popup.reviveCostText->Text(), "800");
    Press(popup, "ButtonReviveCoin");
    world.StepSeconds(1);
    EXPECT_EQ(popup.notEnoughNote->notEnoughText->GetColor().a, 1);
    EXPECT_EQ(Pref().CoinCount, 799);

    Pref().CoinCount = 800;
    Press(popup, "ButtonReviveCoin");
    EXPECT_EQ(Pref().CoinCount, 0);
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 1);
    StepUntilClosed(popup);
    EXPECT_TRUE(world.Player().PlaceNext());
}

TEST_F(LossBranch, AnAdvertRevivesWithoutCoins) {
    Start(1);
    const PopupRevive& popup = RunOutOfTime();
    Press(popup, "ButtonReviveAd");
    ASSERT_TRUE(StepUntilAdvert());
    StepUntilClosed(popup);
    // A revival is not recorded as a loss; giving up is.
    EXPECT_EQ(Pref().CheckPointEndData.Lose, 0);
    EXPECT_TRUE(world.Player().PlaceNext());
}

TEST_F(LossBranch, NoThanksIsHeldBackAtEveryOpening) {
    Start(1);
    const PopupRevive& popup = RunOutOfTime();
    // The first opening runs until the button begins to show, so a second opening that failed to
    // hide it again would be caught.
    ASSERT_TRUE(world.StepUntil([&] { return popup.noThanksGroup->Alpha() > 0; }));
    UIManager::Ins()->CloseAll();

    LevelManager::Ins()->CheckLoseLevel();
    // The two checks, at 2.4 and 2.6 seconds, bracket the delay.
    world.StepSeconds(2.4);
    EXPECT_FALSE(CanPress(popup, "ButtonNoThanks"));
    world.StepSeconds(0.2);
    EXPECT_TRUE(CanPress(popup, "ButtonNoThanks"));
}

TEST_F(LossBranch, FirstLevelCanOnlyBeRestarted) {
    Start(0);
    const PopupLose& popup = GiveUp();
    EXPECT_EQ(Pref().CheckPointEndData.Lose, 1);
    EXPECT_FALSE(CanPress(popup, "ButtonHome"));
    Press(popup, "ButtonRestart");
    EXPECT_TRUE(LoadSceneManager::Ins()->Transition()->Object().ActiveSelf());
    world.StepUntilPlayable();
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
    EXPECT_TRUE(world.Player().PlaceNext());
}

TEST_F(LossBranch, HomeWaitsForAnInterstitialThatIsDue) {
    Start(1);
    MakeInterstitialsDue();
    const PopupLose& popup = GiveUp();
    Press(popup, "ButtonHome");
    ASSERT_TRUE(StepUntilAdvert());
    // While the advert is up the popup must stay; home comes only afterwards.
    world.StepSeconds(1);
    EXPECT_TRUE(IsOpen(popup));
    world.StepUntilHome();
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
}

}  // namespace

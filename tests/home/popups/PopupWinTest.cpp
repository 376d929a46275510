/*
 * Plays the win popup in a real level, reached either through a whole play or by opening it
 * directly. Coins are stored when the claim is made, while the visible counter and the coin event
 * wait for the flying coins to land, and an input blocker covers the time between. Other tests
 * cover the moving multiplier pointer, its payment by ticket or advert, the interstitial, replays
 * and the shared photo.
 */
#include "home/popups/PopupWin.h"

#include "home/currency/CoinDisplay.h"
#include "platform/settings.h"
#include "platform/share.h"
#include "play/screen/TakeScreenshot.h"
#include "services/ads/MediationManager.h"
#include "tests/home/popups/PopupsInGame.h"

namespace {

using PopupPlayer::CanPress;

class WinPopup : public PopupsInGame {
protected:
    // Without the play that leads to it.
    PopupWin& OpenAtOnce() {
        UIManager::Ins()->Open<PopupWin>();
        return world.StepUntilPopup<PopupWin>();
    }

    static float PointerX(const PopupWin& popup) { return popup.indicatorTransform->AnchoredPosition().x; }
    // The pointer moves in steps and may never hit x exactly, so anything closer than 2 counts. A
    // failed assertion leaves just this helper; the calling test goes on.
    void StepUntilPointerAt(const PopupWin& popup, float x) {
        ASSERT_TRUE(world.StepUntil([&] { return std::abs(PointerX(popup) - x) < 2; }));
    }
};

TEST_F(WinPopup, FreeClaimIsCreditedAtOnceAndCountedWhenTheFirstCoinLands) {
    Start(0);
    world.PlayToWin();
    const PopupWin& popup = PopupPlayer::ReachWinPopup(world);
    EXPECT_FALSE(CanPress(popup, "ButtonContinue"));
    Press(popup, "ButtonClaim");
    EXPECT_EQ(Pref().CoinCount, 20);
    // Credited but not announced: the 20 coins are already stored, so leaving during the flight
    // would not lose them, while listeners hear of them later.
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 0);

    Press(popup, "ButtonClaim");
    EXPECT_EQ(Pref().CoinCount, 20) << "the blocker takes a second press";

    // Taken while the popup is open and read again at home, to see the same label go from 0 to 20.
    const Label& counter = *popup.Object().GetComponentInChildren<CoinDisplay>()->Display().Amount().amountText;
    EXPECT_EQ(counter.Text(), "0");
    ASSERT_TRUE(StepUntilRaised(EventId::ChangeCoinCount));
    EXPECT_TRUE(IsBlocked());
    world.StepUntilHome();
    EXPECT_EQ(counter.Text(), "20");
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 1);
    EXPECT_FALSE(IsBlocked() || IsOpen(popup));
}

TEST_F(WinPopup, MultipliedClaimPaysTheBandThatThePointerWasInAtThePress) {
    struct Case {
        float pointerX;
        int tickets;
        const char* multiplier;
        int coins;
    };
    // Without a ticket the advert runs for seconds, in which the pointer would leave any band.
    for (const Case c : {Case{20, 0, "x5", 100}, Case{-100, 1, "x3", 60}, Case{140, 0, "x2", 40}}) {
        SCOPED_TRACE(c.multiplier);
        Start(1, [&](GamePref& pref) { pref.TicketCount = c.tickets; });
        const PopupWin& popup = OpenAtOnce();
        StepUntilPointerAt(popup, c.pointerX);
        Press(popup, "ButtonClaimX");
        // The case with a ticket pays with it and must show no advert; the others start with none
        // and have to watch one. All of them end with 0 tickets.
        EXPECT_EQ(StepUntilAdvert(), c.tickets == 0);
        world.StepUntilHome();
        EXPECT_EQ(popup.xText->Text(), c.multiplier);
        EXPECT_EQ(popup.coinText->Text(), std::to_string(c.coins));
        EXPECT_EQ(Pref().CoinCount, c.coins);
        EXPECT_EQ(Pref().TicketCount, 0);
    }
}

TEST_F(WinPopup, PointerKeepsMovingWhenThereIsNothingToPayWith) {
    // Adverts have to fail from the start, because one loaded during the launch would still be
    // ready to pay with.
    Start(1, [](GamePref&) { TestAdverts::Script().LoadsSucceed = false; });
    ASSERT_FALSE(MediationManager::Ins()->IsRewardedAdReady());
    const PopupWin& popup = OpenAtOnce();
    Press(popup, "ButtonClaimX");
    // Read after the press, so a larger value half a second later proves that the press did not
    // stop the pointer.
    const float atPress = PointerX(popup);
    world.StepSeconds(0.5);
    EXPECT_GT(PointerX(popup), atPress);
    EXPECT_EQ(Pref().CoinCount, 0);
}

TEST_F(WinPopup, BlockerStaysUpThroughTheInterstitial) {
    Start(1);
    // Has to follow Start, which puts the interstitial level out of reach.
    MakeInterstitialsDue();
    const PopupWin& popup = OpenAtOnce();
    Press(popup, "ButtonClaim");
    ASSERT_TRUE(world.StepUntil(TestAdverts::IsOnScreen));
    world.StepSeconds(1);
    EXPECT_TRUE(IsBlocked() && IsOpen(popup));
    world.StepUntilHome();
    EXPECT_FALSE(IsBlocked());
}

TEST_F(WinPopup, ReplayAndUpgradeOfferOnlyContinueAndPayNothing) {
    Start(1);
    // Starting at level 1 makes level 0 an older one, so opening it is a replay. The second pass
    // opens level 1 itself as an upgrade, and neither may pay.
    for (const bool isUpgrade : {false, true}) {
        // An upgrade of the newest level is no replay.
        world.OpenLevel(isUpgrade ? 1 : 0, isUpgrade);
        const PopupWin& popup = OpenAtOnce();
        EXPECT_FALSE(CanPress(popup, "ButtonClaim") || CanPress(popup, "ButtonClaimX"));
        Press(popup, "ButtonContinue");
        world.StepUntilHome();
        EXPECT_EQ(Pref().CoinCount, 0);
    }
}

TEST_F(WinPopup, ShowsThePhotoUndistortedAndSharesItsFile) {
    Start(3);
    world.PlayToWin();
    const PopupWin& popup = PopupPlayer::ReachWinPopup(world);
    EXPECT_FALSE(Pref().IsPremiumUnlocked(3)) << "the premium stickers were skipped";

    const SpritePtr photo = TakeScreenshot::Ins()->ScreenshotSprite();
    ASSERT_TRUE(photo);
    EXPECT_EQ(popup.screenshotImage->GetSprite(), photo);
    const Vector2 size = popup.screenshotTransform->Size();
    EXPECT_NEAR(size.x / size.y, photo->Size().x / photo->Size().y, 1e-3);
    // The photo is scaled until it just covers the threshold: one side fits exactly and the other
    // is equal or larger. For example, a 3:2 photo over 400 by 400 becomes 600 by 400, and the
    // smaller excess is 0.
    EXPECT_NEAR(std::min(size.x - popup.sizeThreshold.x, size.y - popup.sizeThreshold.y), 0, 1e-2);

    // Set before the press, because the shared text ends with this address.
    Settings::Set("store.url", "https://store.test/game");
    Press(popup, "ButtonShare");
    ASSERT_EQ(ShareSheet::Requests().size(), 1u);
    EXPECT_EQ(ShareSheet::Requests()[0].FilePath, world.DataFolder() + "/screenshot.png");
    EXPECT_EQ(ShareSheet::Requests()[0].Text,
              "Join me in Talvoren: Sticker Quorle and decorate the land of your dreams!\nhttps://store.test/game");
}

}  // namespace

/*
 * Follows the two offers that come between winning a level and its win popup: a one-time free
 * ticket, then the room's premium stickers. The ticket popup has to close before the premium one
 * opens. Winning is done by playing the room where the flow matters and by calling the level
 * manager where just the resulting buttons do. Level indices count from 0, so index 2 is level 3.
 */
#include "home/effects/TicketAnim.h"
#include "home/popups/PopupPremium.h"
#include "home/popups/PopupTicket.h"
#include "home/popups/StickersPack.h"
#include "play/level/LevelManager.h"
#include "shell/GameConf.h"
#include "shell/content/Assets.h"
#include "tests/home/popups/PopupsInGame.h"

namespace {

using PopupPlayer::CanPress;
using WinOffers = PopupsInGame;

TEST_F(WinOffers, FreeTicketComesOnceAtLevelThreeAndIsCreditedWhenItLands) {
    Start(2);
    world.PlayToWin();
    const auto& ticket = world.StepUntilPopup<PopupTicket>();
    Press(ticket, "ButtonClaim");
    EXPECT_TRUE(IsBlocked());
    // The second press falls on the blocker and must not lead to a second ticket.
    Press(ticket, "ButtonClaim");
    // Unlike the coins of a win, the ticket is not stored at the press but together with its
    // event.
    EXPECT_EQ(Pref().TicketCount, 0);

    ASSERT_TRUE(StepUntilRaised(EventId::ChangeTicketCount));
    EXPECT_EQ(Pref().TicketCount, 1);
    EXPECT_FALSE(UIManager::Ins()->IsOpen<PopupPremium>());
    StepUntilClosed(ticket);
    EXPECT_TRUE(UIManager::Ins()->IsOpen<PopupPremium>());
    EXPECT_FALSE(IsBlocked());
    PopupPlayer::FinishWonLevel(world);

    // Even the same level won for the first time again brings no second one.
    Pref().LevelIndex = 2;
    // The level index was set back so that this counts as a first win again. What prevents a
    // second ticket is therefore a record of its own, not the progress.
    world.OpenLevel(2);
    LevelManager::Ins()->WinLevel();
    EXPECT_FALSE(IsOpen(ticket));
    EXPECT_EQ(Pref().TicketCount, 1);
    EXPECT_EQ(raised[EventId::ChangeTicketCount], 1);
}

TEST_F(WinOffers, TheClaimedTicketLeapsAwayAndStandsInPlaceWhenThePopupOpensAgain) {
    Start(2);
    world.PlayToWin();
    auto& popup = world.StepUntilPopup<PopupTicket>();
    const TicketAnim& jump = *popup.Object().GetComponentInChildren<TicketAnim>();
    // Measured before the claim, as the jump moves this same object. Reopening must restore both
    // place and opacity, or the next showing would begin with a ticket that has flown off.
    const Vector2 rest = jump.rectTransform->AnchoredPosition();
    Press(popup, "ButtonClaim");
    world.StepSeconds(0.5);
    EXPECT_GT(jump.rectTransform->AnchoredPosition().y, rest.y + 100);
    StepUntilClosed(popup);

    UIManager::Ins()->Open<PopupTicket>();
    world.StepSeconds(1);
    EXPECT_EQ(jump.rectTransform->AnchoredPosition(), rest);
    EXPECT_EQ(jump.image->GetColor().a, 1);
}

TEST_F(WinOffers, PremiumIsFreeBeforeTheTicketLevelOrOnceUnlockedAndOnlyAPaidOneCanBeSkipped) {
    struct Case {
        int levelIndex, ticketLevel;
        bool isUnlocked, isFree, canSkip;
    };
    // Index plus one is compared with the ticket level: index 1 is level 2, below 3 and free,
    // while index 2 is level 3 and paid. Index 4 is free because it is unlocked. The last case is
    // paid even on the first level, yet offers no skip.
    for (const Case c : {Case{0, 3, false, true, false}, Case{1, 3, false, true, false}, Case{2, 3, false, false, true},
                         Case{4, 3, true, true, false}, Case{0, 1, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level index " << c.levelIndex << ", ticket level " << c.ticketLevel);
        Start(c.levelIndex);
        GameConf::Ins().TicketLevel = c.ticketLevel;
        Pref().IsFreeTicket = false;
        if (c.isUnlocked) Pref().UnlockPremium();
        LevelManager::Ins()->WinLevel();

        const auto& popup = *UIManager::Ins()->Open<PopupPremium>();
        // The skip button comes late, between 1.4 and 1.6 seconds after opening. The same button
        // is therefore checked on both sides of that moment.
        world.StepSeconds(1.4);
        EXPECT_EQ(CanPress(popup, "ButtonGet"), c.isFree);
        EXPECT_EQ(CanPress(popup, "ButtonGetAd"), !c.isFree);
        EXPECT_FALSE(CanPress(popup, "ButtonSkip"));
        world.StepSeconds(0.2);
        EXPECT_EQ(CanPress(popup, "ButtonSkip"), c.canSkip);
        EXPECT_EQ(popup.desObj->ActiveSelf(), c.levelIndex == 0);
        EXPECT_EQ(popup.titleDesObj1->ActiveSelf(), c.levelIndex > 0);
    }
}

TEST_F(WinOffers, FirstLevelsFreePremiumStickersArePlayedAfterGet) {
    Start(0);
    world.PlayToWin();
    const auto& popup = world.StepUntilPopup<PopupPremium>();
    Press(popup, "ButtonGet");
    EXPECT_TRUE(Pref().IsPremiumUnlocked(0));
    StepUntilClosed(popup);
    // The number of stickers played has to equal the room's outline sprites, so the play after the
    // unlock covers the premium set and nothing else.
    EXPECT_EQ(world.Player().PlayRoom(), std::ssize(LevelManager::Ins()->CurrentRoomData()->GetOutlineSprites()));
}

TEST_F(WinOffers, PaidPremiumUnlocksOnlyForAnAdvertWatchedToItsEnd) {
    Start(3);
    world.PlayToWin();
    const auto& popup = world.StepUntilPopup<PopupPremium>();
    Press(popup, "ButtonGetAd");
    ASSERT_TRUE(StepUntilAdvert());
    // Closing the advert early earns nothing. The popup stays open so that the player can try
    // again, which the second press does by letting the advert run out.
    TestAdverts::Close();
    world.StepSeconds(3);
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_FALSE(Pref().IsPremiumUnlocked(3));

    Press(popup, "ButtonGetAd");
    StepUntilClosed(popup);
    EXPECT_TRUE(Pref().IsPremiumUnlocked(3));
    // Placing a sticker shows that the unlocked stage can really be played, beyond the stored
    // flag.
    EXPECT_TRUE(world.Player().PlaceNext());
}

TEST_F(WinOffers, EveryShippedRoomHasAPackThatShowsItsPremiumStickers) {
    Start(1);
    for (int level = 0; level < Assets::Ins()->LevelCount(); ++level) {
        world.OpenLevel(level);
        const auto& popup = *UIManager::Ins()->Open<PopupPremium>();
        // Collects the sprites of the packs found under the popup, in order. The comparison covers
        // number and order, so a pack left over from the previous room would fail it as well.
        std::vector<SpritePtr> shown;
        for (const StickersPack* pack : popup.Object().GetComponentsInChildren<StickersPack>()) {
            for (const Image* image : pack->images) shown.push_back(image->GetSprite());
        }
        EXPECT_EQ(shown, LevelManager::Ins()->CurrentRoomData()->GetOutlineSprites()) << "level index " << level;
    }
}

}  // namespace

/*
 * Drives the map's room popup as a player would, tapping a room in the level tree and pressing the
 * popup's buttons in a launched game. The tests first arrange unlocks, saved rooms and downloads
 * in the player's data, because the popup picks its choice from them when it opens. They then
 * check where the press leads: a level, a download offer, a no-internet notice or a view of the
 * room. A test that taps several rooms closes one popup before it opens the next.
 */
#include "home/popups/PopupLTRoom.h"

#include <gmock/gmock.h>

#include "home/CanvasHome.h"
#include "home/map/LTStep.h"
#include "home/map/LevelTree.h"
#include "home/popups/PopupDownloadLevel.h"
#include "platform/reachability.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "play/tray/StickerMenu.h"
#include "shell/GameConf.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/content/Assets.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LevelDownloads.h"
#include "tests/support/PopupPlayer.h"
#include "tests/support/ShownCounters.h"

using testing::IsEmpty;

namespace {

class PopupLTRoomTest : public testing::Test {
protected:
    // A player at level 5 who has the rooms of the first three levels.
    void SetUp() override {
        world.LaunchToHome(5, [](GamePref&) { MarkDownloaded(0, 2); });
    }

    // Matches by the step's own Index, not by its place in the list. An unknown level throws,
    // which fails the test right there, as there is no step to return a reference to.
    static const LTStep& StepOf(int levelIndex) {
        for (const LTStep* step : LevelTree::Ins()->Steps()) {
            if (step->Index() == levelIndex) return *step;
        }
        throw std::runtime_error("no step of level " + std::to_string(levelIndex));
    }

    // Taps the room of that level on the map.
    PopupLTRoom& TapRoom(int levelIndex) {
        const LTStep& step = StepOf(levelIndex);
        // The scroll comes first because the click needs the room on screen, and the step after it
        // gives the map a frame to settle.
        LevelTree::Ins()->ScrollTo(step, 0);
        world.Step();
        world.Pointer().Click(step.roomImage->Object());
        return world.StepUntilPopup<PopupLTRoom>();
    }

    // Saved rooms are keyed by the Id in the level config, not by the level index, so the index is
    // translated first. The level must be in the config, as the lookup's result is dereferenced.
    static void SaveRoom(int levelIndex, RoomState state) {
        const int roomId = GameConf::Ins().FindLevelConfig(levelIndex)->Id;
        GamePref::Ins().RoomStateDict[roomId] = std::make_shared<RoomState>(std::move(state));
    }

    // Joins the names of the visible choices, so comparing with one name also proves the others
    // hidden: Replay and Upgrade together would give "ReplayUpgrade", and none at all gives an
    // empty text.
    static std::string ShownChoice(const PopupLTRoom& popup) {
        std::string shown;
        for (const auto& [object, name] : {std::pair{popup.replayObj, "Replay"}, std::pair{popup.upgradeObj, "Upgrade"},
                                           std::pair{popup.continueObj, "Continue"}}) {
            if (object->ActiveSelf()) shown += name;
        }
        return shown;
    }

    void Leave(const PopupLTRoom& popup) {
        PopupPlayer::Press(world, popup, "ButtonClose");
        PopupPlayer::StepUntilClosed(world, popup);
    }

    GameWorld world;
};

}  // namespace

TEST_F(PopupLTRoomTest, OffersUpgradeForALockedPremiumStageElseContinueForASavedPlayElseReplay) {
    struct Case {
        const char* name;
        bool isUnlocked;
        std::optional<RoomState> saved;
        const char* choice;
        bool crown = false;
        size_t look = 0;
        const char* progress = "";
    };
    // The third and fourth values make the progress text: 12 of 30 reads 40% and 3 of 4 reads 75%.
    // The case with 3 and 0 expects 0%, so a total of zero has to be handled apart from the
    // division.
    const RoomState base{false, 1, 12, 30, {}, {}};
    const RoomState premium{true, 2, 3, 4, {1, 2, 0}, {1, 2, 0}};
    const Case cases[] = {
        {"locked, never played", false, {}, "Upgrade"},
        {"locked, with a saved play", false, base, "Upgrade"},
        {"unlocked, never played", true, {}, "Replay"},
        {"a saved play that cannot go on", true, RoomState{}, "Replay"},
        {"a saved base play", true, base, "Continue", false, 0, "40%"},
        {"a saved premium-stage play", true, premium, "Continue", true, 1, "75%"},
        {"a saved play of no stickers", true, RoomState{false, 1, 3, 0, {}, {}}, "Continue", false, 0, "0%"},
    };
    for (const Case& c : cases) {
        GamePref& pref = GamePref::Ins();
        // The cases share one player, so the previous unlocks and saved rooms are wiped first. All
        // of this has to happen before the tap, which fills the popup.
        pref.PremiumUnlocked.clear();
        if (c.isUnlocked) pref.UnlockPremium(2);
        pref.RoomStateDict.Clear();
        if (c.saved) SaveRoom(2, *c.saved);

        PopupLTRoom& popup = TapRoom(2);
        EXPECT_EQ(ShownChoice(popup), c.choice) << c.name;
        EXPECT_EQ(popup.roomNameText->Text(), Assets::Ins()->GetLevelData(2)->RoomName);
        EXPECT_EQ(popup.thumbnailImage->GetSprite(), Assets::Ins()->GetLevelData(2)->FullSprite);
        // Crown, sprites and percentage belong to the Continue choice, so the other cases leave
        // those columns at their defaults and skip the comparison.
        if (std::string(c.choice) == "Continue") {
            EXPECT_EQ(popup.crownObj->ActiveSelf(), c.crown) << c.name;
            EXPECT_EQ(popup.continueImage->GetSprite(), popup.continueSprites[c.look]) << c.name;
            EXPECT_EQ(popup.fillImage->GetSprite(), popup.fillSprites[c.look]) << c.name;
            EXPECT_EQ(popup.progress->progressText->Text(), c.progress) << c.name;
        }
        Leave(popup);
    }
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(PopupLTRoomTest, ARoomMissingFromTheLevelOrderHasNoSavedPlayToContinue) {
    GamePref::Ins().UnlockPremium(2);
    SaveRoom(2, {false, 1, 12, 30, {}, {}});
    PopupLTRoom& popup = TapRoom(2);
    Leave(popup);
    // Keeps the first two configs, so level 2 has none although its saved play is still stored
    // under its room's Id. The popup was fetched by a normal tap beforehand and is now initialised
    // by hand; the expected choice falls back from Continue to Replay.
    GameConf::Ins().LevelConfigArray.LevelConfigs.resize(2);
    popup.Init(2, *Assets::Ins()->levelDataArray.data());
    EXPECT_EQ(ShownChoice(popup), "Replay");
}

TEST_F(PopupLTRoomTest, ReplayPlaysTheRoomAgainOnceItsContentIsHereAndTheNetworkAllows) {
    // With the premium stage still locked the popup would offer Upgrade, and there would be no
    // Replay to press.
    GamePref::Ins().UnlockPremium(1);
    GamePref::Ins().UnlockPremium(3);
    // Level 3's room was never fetched: the download is offered and nothing starts.
    PopupLTRoom& popup = TapRoom(3);
    PopupPlayer::Press(world, popup, "ButtonReplay");
    world.StepUntilPopup<PopupDownloadLevel>();
    // The extra second would reveal a level that starts late behind the download offer.
    world.StepSeconds(1);
    EXPECT_TRUE(CanvasHome::Ins()->IsActive());
    EXPECT_TRUE(popup.Object().ActiveSelf());
    UIManager::Ins()->CloseAll();

    Reachability::SetReachable(false);
    // The network is down and the setting that asks for a check on play is on. Level 1 is among
    // the downloaded rooms, so the download offer does not get in the way.
    GamePref::Ins().CachedCheckInternetConf->CheckOnPlay = true;
    PopupPlayer::Press(world, TapRoom(1), "ButtonReplay");
    world.StepUntilPopup<PopupNoInternet>();
    UIManager::Ins()->CloseAll();

    Reachability::SetReachable(true);
    const PopupLTRoom& again = TapRoom(1);
    PopupPlayer::Press(world, again, "ButtonReplay");
    world.StepUntilPlayable();
    EXPECT_FALSE(again.Object().ActiveSelf());
    EXPECT_EQ(GamePref::Ins().SelectedIndex, 1);
    EXPECT_TRUE(LevelManager::Ins()->IsReplay());
    EXPECT_FALSE(LevelManager::Ins()->IsUpgrade());
}

TEST_F(PopupLTRoomTest, UpgradeUnlocksAndPlaysThePremiumStageForNothing) {
    // Balances above zero make a charge visible, which an empty purse could hide.
    GamePref::Ins().CoinCount = 50;
    GamePref::Ins().TicketCount = 2;
    PopupPlayer::Press(world, TapRoom(2), "ButtonUpgrade");
    world.StepUntilPlayable();
    EXPECT_TRUE(GamePref::Ins().IsPremiumUnlocked(2));
    EXPECT_EQ(GamePref::Ins().SelectedIndex, 2);
    EXPECT_TRUE(LevelManager::Ins()->IsUpgrade());
    EXPECT_EQ(GamePref::Ins().CoinCount, 50);
    EXPECT_EQ(GamePref::Ins().TicketCount, 2);
}

TEST_F(PopupLTRoomTest, TheMagnifierShowsTheFinishedRoom) {
    PopupPlayer::Press(world, TapRoom(2), "ButtonReview");
    ASSERT_TRUE(
        world.StepUntil([] { return CanvasGame::Ins()->IsActive() && Room::Ins()->Object().ActiveInHierarchy(); }));
    // A second more lets a late popup or the sticker menu appear before their absence is checked.
    world.StepSeconds(1);
    EXPECT_FALSE(StickerMenu::Ins()->Object().ActiveInHierarchy());
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
    // Looking at the room must not be counted as a try of the level.
    EXPECT_EQ(GamePref::Ins().RetryCountsDict.Count(), 0);
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(PopupLTRoomTest, ClosesOnlyWhenItsCloseAnimationHasEnded) {
    const PopupLTRoom& popup = TapRoom(2);
    PopupPlayer::Press(world, popup, "ButtonClose");
    // The press merely begins the closing: the popup stays active and still counts as open until
    // the animation is over.
    EXPECT_TRUE(popup.Object().ActiveSelf());
    EXPECT_TRUE(UIManager::Ins()->IsAnyPopupOpen());
    PopupPlayer::StepUntilClosed(world, popup);
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
    // Closed for good: a tap on the map opens it afresh.
    EXPECT_EQ(TapRoom(3).Index(), 3);
}

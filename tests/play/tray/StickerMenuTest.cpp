/*
 * Checks the tray's lists of sticker options, one for each stage: how they line up, how a finished
 * one gives way to the next, what is restored after a relaunch, and how a hint follows its option.
 * Tests act through world.Player or StickerMenu::Ins(), step the world past the animation, and
 * then read positions, texts and saved progress. world.List(i) counts from the list in front, so
 * once a stage is finished index 0 names its successor.
 */
#include <gmock/gmock.h>

#include "play/level/LevelManager.h"
#include "shell/GamePref.h"
#include "tests/support/TrayWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float BelowScreen = -900.0f;

Vector2 TabOf(const StickerScrollView& list) { return list.progressTransform->AnchoredPosition(); }
float HeightOf(const StickerScrollView& list) { return list.GetRectTransform().AnchoredPosition().y; }
// Asks for the whole hierarchy, so an arrow under an inactive parent counts as hidden.
bool IsArrowShown() { return StickerMenu::Ins()->ArrowTransform().Object().ActiveInHierarchy(); }

std::vector<int> OptionIds(const StickerScrollView& list) {
    std::vector<int> ids;
    for (const auto& option : list.Options()) ids.push_back(option->Stickers().front()->Id());
    return ids;
}

}  // namespace

TEST(StickerMenu, ShowsTheFirstStageAndLinesUpTheOthersBehindIt) {
    TrayWorld world;
    world.Load(MakeRoom({3, 1, 1, 1, 1, 1, 2}));
    // Base stages go round the first four skins, so lists 4 and 5 use 0 and 1 again. The premium
    // list breaks the cycle with skin 4.
    const int skins[] = {0, 1, 2, 3, 0, 1, 4};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const StickerScrollView& list = world.List(i);
        EXPECT_EQ(TabOf(list), Vector2(180 + 120 * i, i == 0 ? -50 : -80));
        EXPECT_EQ(HeightOf(list), i == 6 ? BelowScreen : 0);
        EXPECT_EQ(list.canvasGroupItems->BlocksRaycasts(), i == 0);
        EXPECT_EQ(list.progressText->Object().ActiveSelf(), i == 0);
        EXPECT_EQ(list.bodyImage->GetSprite(), list.skins.at(skins[i]).Body);
    }
    EXPECT_THAT(OptionIds(world.List()), ElementsAre(0, 1, 2));
    EXPECT_EQ(world.List().progressText->Text(), "0 / 3");
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST(StickerMenu, PopsInTheFirstFiveOptionsOneAfterAnother) {
    TrayWorld world;
    world.Load(MakeRoom({8, 1}));
    const auto scaleOf = [&](int id) { return world.Option(id).StickerHolder().LocalScale().x; };
    // Starts the pop-in again, so that the times count from here. At 0.15 s option 0 is ahead of
    // option 1 and option 4 has not begun, while option 5, past the first five, stands at its full
    // 1.25 already.
    StickerMenu::Ins()->Init();
    world.StepSeconds(0.15);
    EXPECT_GT(scaleOf(0), scaleOf(1));
    EXPECT_GT(scaleOf(1), 0);
    EXPECT_EQ(scaleOf(4), 0);
    EXPECT_EQ(scaleOf(5), 1.25f);
    world.StepSeconds(1);
    for (int id = 0; id < 8; ++id) EXPECT_FLOAT_EQ(scaleOf(id), 1.25f) << id;
}

TEST(StickerMenu, AFinishedStageHandsTheTrayToTheNext) {
    // By its last sticker, or by the cheat that finishes the stage in the tray alone.
    for (const bool isCheat : {false, true}) {
        SCOPED_TRACE(isCheat ? "the cheat" : "the last sticker");
        TrayWorld world;
        world.Load(MakeRoom({2, 3, 1, 1}));
        // Kept as a reference because world.List() names the next stage's list once this one is
        // done.
        const StickerScrollView& finished = world.List();
        if (isCheat) {
            StickerMenu::Ins()->CheatCompleteStage();
        } else {
            ASSERT_TRUE(world.Player.PlaceNext());
            EXPECT_EQ(finished.progressText->Text(), "1 / 2");
            ASSERT_TRUE(world.Player.PlaceNext());
        }
        world.StepSeconds(0.8);
        EXPECT_EQ(finished.tickTransform->LocalScale().x, 1);
        EXPECT_EQ(finished.progressTextTransform->LocalScale().x, 0);
        world.StepSeconds(0.3);

        EXPECT_FALSE(finished.Object().ActiveSelf());
        EXPECT_THAT(OptionIds(world.List()), ElementsAre(2, 3, 4));
        // The remaining tabs move up one place of 120: the second stage's goes from 300 to 180 and
        // rises from -80 to -50.
        EXPECT_EQ(TabOf(world.List(0)), Vector2(180, -50));
        EXPECT_EQ(TabOf(world.List(1)), Vector2(300, -80));
        EXPECT_EQ(TabOf(world.List(2)), Vector2(420, -80));
        if (isCheat) continue;
        ASSERT_TRUE(world.Player.PlaceNext());
        EXPECT_EQ(world.List().progressText->Text(), "1 / 3");
    }
}

TEST(StickerMenu, TheLastBaseStageWinsAndThePremiumListWaitsToBeUnlocked) {
    TrayWorld world;
    world.Load(MakeRoom({2, 2, 3}));
    // PlayRoom returns how many stickers it placed: 2 + 2 here, without the 3 premium ones, whose
    // list stays below the screen until TakePremium.
    EXPECT_EQ(world.Player.PlayRoom(), 4);
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
    EXPECT_EQ(HeightOf(world.List()), BelowScreen);

    world.TakePremium();
    EXPECT_EQ(world.Player.PlayRoom(), 3);
    EXPECT_THAT(StickerMenu::Ins()->Scrolls(), IsEmpty());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST(StickerMenu, RestoresTheStageAndLeavesOutTheOptionsThatWereUsed) {
    RoomData room = MakeRoom({1, 4, 1, 1});
    MakeTwins(room, 2, 4);
    TrayWorld world;
    world.Load(room);
    ASSERT_TRUE(world.Player.PlaceNext());
    ASSERT_TRUE(world.Player.PlaceNext());
    // Stickers 1 and 2 are now stuck, but the options used are 1 and 4. The restored list must go
    // by the options: 2 and 3 remain, whereas going by the stickers would leave 3 and 4. Three
    // placements then win the room, two here and one in the third stage.
    ASSERT_TRUE(world.Player.Place(world.Option(4), world.GetSticker(2)));

    world.Relaunch();
    world.Load(room);
    EXPECT_EQ(StickerMenu::Ins()->Object().GetComponentsInChildren<StickerScrollView>().size(), 3u);
    EXPECT_THAT(OptionIds(world.List()), ElementsAre(2, 3));
    EXPECT_EQ(world.List().progressText->Text(), "2 / 4");
    EXPECT_EQ(TabOf(world.List(0)), Vector2(180, -50));
    EXPECT_EQ(TabOf(world.List(1)), Vector2(300, -80));
    EXPECT_EQ(world.Player.PlayRoom(), 3);
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
}

TEST(StickerMenu, DamagedProgressIsLoggedAndStopsOnlyItsOwnStep) {
    struct Case {
        int stage;
        std::vector<int> optionIds;
        bool showsList;
    };
    // An unknown option id or a negative stage costs one error, and the list in front still opens
    // with both of its options. Stage 5 lies past the last one, so there is no list to look at.
    for (const Case& c : {Case{1, {0, 7}, true}, Case{1, {-1}, true}, Case{-1, {0}, true}, Case{5, {}, false}}) {
        TrayWorld world;
        world.Load(MakeRoom({2, 2}));
        world.GetRoom().GetRoomState()->CurrentStageIndex = c.stage;
        world.GetRoom().GetRoomState()->CompletedStageOptionIds = c.optionIds;
        StickerMenu::Ins()->CheckRoomState();
        EXPECT_EQ(world.Logs().Errors().size(), 1u) << c.stage;
        if (!c.showsList) continue;
        EXPECT_EQ(HeightOf(world.List()), 0);
        EXPECT_EQ(world.List().Options().size(), 2u);
    }
}

TEST(StickerMenu, AHintScrollsItsOptionAsNearToTheMiddleAsTheRowAllows) {
    struct Case {
        int optionCount;
        int hinted;
        float screenX;
    };
    // Options are 300 wide, inside 10 of padding; a short row stays centred.
    for (const Case c : {Case{12, 6, 540}, Case{12, 11, 920}, Case{12, 0, 160}, Case{2, 1, 690}}) {
        TrayWorld world;
        world.Load(MakeRoom({c.optionCount, 1}));
        StickerMenu::Ins()->Hint(&world.GetSticker(c.hinted));
        world.StepSeconds(1.1);
        EXPECT_NEAR(PointerDriver::ScreenPoint(world.Option(c.hinted).Object()).x, c.screenX, 1) << c.hinted;
    }
}

TEST(StickerMenu, AHintPausesWhileTheStickerIsOutAndEndsWhenItIsPlaced) {
    TrayWorld world;
    world.Load(MakeRoom({3, 1}));
    GamePref::Ins().IsHintTut = true;
    StickerOption& option = world.Option(1);
    StickerMenu::Ins()->Hint(&world.GetSticker(1));
    world.StepSeconds(0.75);
    EXPECT_TRUE(IsArrowShown());
    EXPECT_NEAR(option.outlineImage->GetColor().b, option.hintColor.b, 0.03);

    ASSERT_TRUE(world.Player.Lift(option));
    EXPECT_FALSE(IsArrowShown());
    EXPECT_EQ(option.outlineImage->GetColor(), Color::White());
    // Sticker 1 does not belong at the place of sticker 0, so the drop is refused and the arrow
    // returns with the sticker. Placing sticker 0 itself leaves the hint tutorial pending too.
    world.Player.CarryTo(option, world.PositionOf(0));
    world.Player.Release();
    world.StepSeconds(0.6);
    EXPECT_TRUE(IsArrowShown());

    ASSERT_TRUE(world.Player.Place(world.Option(0), world.GetSticker(0)));
    EXPECT_TRUE(GamePref::Ins().IsHintTut);
    ASSERT_TRUE(world.Player.Place(option, world.GetSticker(1)));
    EXPECT_FALSE(IsArrowShown());
    EXPECT_FALSE(GamePref::Ins().IsHintTut);
}

TEST(StickerMenu, AHintPassesOverATwinsOptionThatIsAlreadyInFlight) {
    RoomData room = MakeRoom({2, 1});
    StickerOf(room, 0).SameStickerIndexes = {1};
    StickerOf(room, 1).SameStickerIndexes = {0};
    TrayWorld world;
    world.Load(room);
    // Option 0 is still flying when the hint is asked for. It fits sticker 1 as well, but the
    // arrow has to go to option 1, which is still in the tray.
    world.Drop(0, world.PositionOf(0));
    StickerMenu::Ins()->Hint(&world.GetSticker(1));
    world.StepSeconds(1);
    EXPECT_TRUE(IsArrowShown());
    EXPECT_EQ(StickerMenu::Ins()->ArrowTransform().Parent(), &world.Option(1).GetTransform());
}

TEST(StickerMenu, NothingOfAnAbandonedLevelCarriesIntoTheNext) {
    TrayWorld world;
    world.Load(MakeRoom({2, 2}));
    StickerMenu::Ins()->Hint(&world.GetSticker(0));
    world.Drop(1, world.PositionOf(1));
    ASSERT_TRUE(world.GetSticker(1).IsAppeared());

    world.Load(MakeRoom({2, 2}));
    // Long enough for a drop to fly, fold and stick, so a flight that outlived its level would
    // show up as a stuck sticker 1.
    world.StepSeconds(2);
    EXPECT_FALSE(world.GetSticker(1).IsStuck());
    for (const int id : {0, 1}) {
        EXPECT_EQ(world.Option(id).DragHolder()->Parent(), &world.Option(id).GetTransform());
        // Each option goes to the other's target and is refused. The way back is where a leftover
        // hint would show its arrow again.
        world.Drop(id, world.PositionOf(1 - id));
        world.StepSeconds(0.6);
        EXPECT_FALSE(IsArrowShown());
    }
    EXPECT_EQ(world.Player.PlayRoom(), 2);
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

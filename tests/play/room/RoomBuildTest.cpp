/*
 * Loads or reviews rooms made by MakeRoom and reads back what was built: sticker numbers, board,
 * decor, backdrop and saved progress. Board() gives one mark for each sticker, with a space
 * between stages, so a short string describes a whole room. The room object and its backdrop stay
 * in place from one load to the next while their contents are replaced, so several tests build
 * twice and look for leftovers.
 */
#include "play/decor/Cloud.h"
#include "play/decor/Like.h"
#include "play/room/Background.h"
#include "play/room/Box2D.h"
#include "play/room/Env.h"
#include "play/sticker/StickerHighlighter.h"
#include "tests/play/room/RoomFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using RoomBuild = RoomFixture;

TEST_F(RoomBuild, ANewRoomNumbersItsStickersAndShowsTheFirstStagesSilhouettes) {
    // The last stage counts as the premium one: its stickers 6 and 7 are listed apart, and the
    // total of 6 leaves them out.
    RoomData room = MakeRoom({3, 2, 2});
    room.RoomScale = 0.5f;
    room.RoomPos = {1, -2};
    room.BoxPos = {0, 3};
    room.BoxSize = {10, 11};
    // A copy of sticker 0 in a group of its own makes the first stage four strong. Numbers run on
    // across groups, so the copy is 3 and the next stage starts at 4.
    room.Stages[0].Groups.push_back({{StickerOf(room, 0)}});
    StickerOf(room, 3).LocalPos = {4, 2};
    world.Load(room);

    EXPECT_EQ(Board(), "oooo .. ..");
    EXPECT_EQ(ProgressText(), "0%");
    EXPECT_EQ(TheRoom().GetRoomState()->TotalStickerCount, 6);
    EXPECT_EQ(TheRoom().GetFailStickers(), "0,1,2,3");
    EXPECT_EQ(TheRoom().GetPremiumStickers(), "6,7,");
    // Scaled first, then shifted: (4, 2) * 0.5 + (1, -2) = (3, -1).
    EXPECT_THAT(world.GetSticker(3).GetTransform().Position(), IsAt(3, -1));
    // The box takes BoxPos as it stands, without the room's scale or shift.
    EXPECT_THAT(TheRoom().box->GetTransform().Position(), IsAt(0, 3));
    EXPECT_EQ(TheRoom().box->size, room.BoxSize);
    // Stickers run from 0 to 7, so these two numbers lie just outside at either end.
    EXPECT_FALSE(TheRoom().GetSticker(-1));
    EXPECT_FALSE(TheRoom().GetSticker(8));
}

TEST_F(RoomBuild, AReviewShowsTheRoomFinishedWithItsPremiumStageOnlyIfUnlocked) {
    const auto room = std::make_shared<RoomData>(MakeRoom({2, 1, 2}));
    room->CompletePos = {0, 3};
    // The board is reduced to make up for a larger interface: 1 / 1.25 = 0.8, as checked below.
    UIManager::Ins()->SetUIScale(1.25f);

    TheRoom().Review(room, false);
    EXPECT_EQ(Board(), "## #");
    // Reviewing again must replace the first build; stickers left from it would lengthen the
    // string.
    TheRoom().Review(room, true);
    EXPECT_EQ(Board(), "## # ##");

    ExpectBoardAt({}, 0.8f);
    EXPECT_EQ(TheRoom().baseTransform->LocalPosition(), Vector3(0, 3));
    // A review is for looking at a room and must not create a progress entry for it.
    EXPECT_EQ(GamePref::Ins().RoomStateDict.Count(), 0);
}

TEST_F(RoomBuild, DecorNamingATemplateTakesItsBehaviourAndAnUnknownNameStandsAsAPicture) {
    RoomData room = MakeRoom({1, 1});
    room.Envs = {{EnvType::Base, {1, 2}, room.RoomSprite, "Cloud"},
                 {EnvType::Base, {-1, 2}, nullptr, "Like"},
                 {EnvType::Base, {0, 4}, room.RoomSprite, "Rainbow"}};
    world.Load(room);

    const std::vector<Env*> envs = TheRoom().baseTransform->Object().GetComponentsInChildren<Env>();
    ASSERT_EQ(envs.size(), 3u);
    // Cloud sits on the decor object itself, while Like may sit deeper, so that check searches the
    // children too.
    EXPECT_TRUE(envs[0]->Object().GetComponent<BoardDecor::Cloud>());
    EXPECT_EQ(envs[0]->spriteRenderer->GetSprite(), room.RoomSprite);
    EXPECT_TRUE(envs[1]->Object().GetComponentInChildren<BoardDecor::Like>());
    EXPECT_FALSE(envs[2]->Object().GetComponent<BoardDecor::Cloud>());
    EXPECT_EQ(envs[2]->spriteRenderer->GetSprite(), room.RoomSprite);
    EXPECT_EQ(envs[2]->GetTransform().LocalPosition(), Vector3(0, 4));
    // Just the unknown name is reported, once; the two known ones load without a warning.
    EXPECT_THAT(world.Logs().Warnings(), ElementsAre(HasSubstr("\"Rainbow\"")));
}

TEST_F(RoomBuild, EachRoomReplacesTheBaseTheBackdropAndTheDecorOfTheLast) {
    RoomData lively = MakeRoom({1, 1});
    lively.AnimationDataAsset = MakeAnimation();
    lively.IsFixedBackground = true;
    lively.BackgroundPatternSprite = lively.RoomSprite;
    lively.BackgroundDataAsset = MakeAnimation();
    lively.Envs = {{EnvType::Base, {1, 2}, lively.RoomSprite}, {EnvType::ScreenTop, {3, -1}, lively.RoomSprite}};
    // Taken before the first load and still read after the second, which works because a load
    // refills the backdrop instead of replacing it.
    const Background& backdrop = *TheRoom().background;

    world.Load(lively);
    // An animated base takes the place of the still picture, so the renderer must be off, or both
    // would be drawn.
    EXPECT_FALSE(TheRoom().baseRenderer->Enabled());
    EXPECT_TRUE(TheRoom().baseAnimation->State().Current(0));
    EXPECT_FALSE(backdrop.bgRenderer->Enabled());
    EXPECT_TRUE(backdrop.fixedBgImage->Enabled());
    EXPECT_TRUE(backdrop.fixedBgAnimation->IsActiveAndEnabled());
    // A Ref turns false once its object is destroyed, so the last check can ask about the old
    // decor; a plain pointer would dangle by then.
    const Ref<Env> onBase = TheRoom().baseTransform->Object().GetComponentInChildren<Env>();
    const Ref<Env> onTop = TheRoom().screenTop->Object().GetComponentInChildren<Env>();
    EXPECT_EQ(onBase->GetTransform().LocalPosition(), Vector3(1, 2));
    EXPECT_EQ(onTop->GetTransform().LocalPosition(), Vector3(3, -1));

    RoomData plain = MakeRoom({1, 1});
    plain.BackgroundTopColor = {1, 0, 0};
    world.Load(plain);
    EXPECT_TRUE(TheRoom().baseRenderer->Enabled());
    EXPECT_FALSE(TheRoom().baseAnimation->IsActiveAndEnabled());
    EXPECT_TRUE(backdrop.bgRenderer->Enabled());
    EXPECT_EQ(backdrop.bgRenderer->GetMaterial()->GetColor(MaterialProperty::TopColor), plain.BackgroundTopColor);
    EXPECT_FALSE(backdrop.fixedBgImage->Enabled());
    EXPECT_FALSE(backdrop.fixedBgAnimation->IsActiveAndEnabled());
    EXPECT_FALSE(onBase || onTop);
}

TEST_F(RoomBuild, NothingOfThePreviousRoomSurvivesAFailedLoad) {
    world.Load(MakeRoom({1, 2, 1}));
    // Gives the room some progress, so that the zeros below come from a reset and not from values
    // that had never changed.
    Place({0, 1});

    // With no room data, Init has to clear the old room, and the calls after it must cope with an
    // empty one.
    LevelManager::Ins()->SetCurrentRoomData(nullptr);
    TheRoom().Init();
    TheRoom().CheckUpgrade();
    TheRoom().CheckRoomState();
    TheRoom().OnComplete();

    EXPECT_THAT(TheRoom().Stickers(), IsEmpty());
    EXPECT_TRUE(TheRoom().Stages().empty());
    EXPECT_FALSE(TheRoom().GetRoomState());
    EXPECT_FALSE(TheRoom().Hint());
    EXPECT_EQ(TheRoom().CurrentStageIndex(), 0);
    EXPECT_EQ(TheRoom().PassedSticker(), 0);
    EXPECT_EQ(TheRoom().GetFailStickers() + TheRoom().GetPremiumStickers(), "");
    EXPECT_EQ(GamePref::Ins().RoomStateDict.Count(), 1) << "the previous room keeps its progress";
}

TEST_F(RoomBuild, AFoldAFadeOrAHintCutShortByALoadDoesNotReachTheNextRoom) {
    world.Load(MakeRoom({3, 1}));
    // Sticker 0 is left in mid-fold, the shadows of 0 and 1 in mid-fade and a hint under way. Five
    // frames start these effects without giving them time to finish.
    world.GetSticker(0).HideShadow(true, &world.GetSticker(0));
    world.GetSticker(0).Stick();
    world.GetSticker(1).HideShadow(true, &world.GetSticker(1));
    TheRoom().Hint();
    world.Step(5);

    world.Load(MakeRoom({3, 1}));

    // The second room has the same shape, so a late callback from the first could find a sticker
    // of the same number; the whole board must still be unplaced.
    EXPECT_EQ(Board(), "ooo .");
    EXPECT_FALSE(TheRoom().GetRoomState()->CanContinue());
    EXPECT_FALSE(StickerHighlighter::Ins()->Object().ActiveSelf());
    // The board is also back at the origin and at full size, whatever the hint had done to it.
    ExpectBoardAt({}, 1);
}

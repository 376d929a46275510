/*
 * Plays rooms from stage to stage and checks what finishing a stage sets off: the next
 * silhouettes, the drop box, the win, the premium stage and the final move. Placing the last
 * sticker of a stage advances the room, unless the drop box steps in and holds the next step back
 * until it is closed.
 */
#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupRevive.h"
#include "platform/particles.h"
#include "tests/play/room/RoomFixture.h"

using RoomStages = RoomFixture;

TEST_F(RoomStages, RunThroughTheWinAndThePremiumStageToTheCompletion) {
    RoomData room = MakeRoom({2, 2, 2});
    room.CompletePos = {0, 3};
    world.Load(room);
    UIManager::Ins()->SetUIScale(1.25f);

    Place({0});
    EXPECT_EQ(Board(), "#o .. ..");
    Place({1});
    EXPECT_EQ(Board(), "## oo ..");
    // Two of the four base stickers; the premium pair is left out until Premium() is called, and
    // then counts from zero on its own.
    EXPECT_EQ(ProgressText(), "50%");
    Place({3});
    EXPECT_EQ(TheRoom().GetFailStickers(), "2");
    EXPECT_FALSE(LevelManager::Ins()->IsWin());

    Place({2});
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
    EXPECT_EQ(Board(), "## ## ..");
    EXPECT_EQ(ProgressText(), "100%");
    // The zoom undoes the UI scale: 1 / 1.25 = 0.8.
    ExpectBoardAt({}, 0.8f);

    TheRoom().Premium();
    Place({5});
    EXPECT_EQ(Board(), "## ## o#");
    EXPECT_EQ(ProgressText(), "50%");
    EXPECT_EQ(TheRoom().PassedSticker(), 1);
    EXPECT_EQ(TheRoom().GetFailStickers(), "");
    EXPECT_TRUE(TheRoom().GetRoomState()->IsPremium);

    Place({4});
    // The record outlives the last sticker by about half a second, so it is looked for just before
    // and just after its removal.
    world.StepSeconds(0.45);
    EXPECT_EQ(GamePref::Ins().RoomStateDict.Count(), 1);
    world.StepSeconds(0.1);
    EXPECT_EQ(GamePref::Ins().RoomStateDict.Count(), 0);
    world.StepSeconds(1);
    EXPECT_TRUE(TheRoom().starFx->IsPlaying());
    EXPECT_THAT(TheRoom().baseTransform->LocalPosition(), IsAt(0, 3));
    // The base moves up by CompletePos and the parent down by the same 3 units.
    ExpectBoardAt({0, -3}, 0.8f);
}

TEST_F(RoomStages, TheDropBoxIsOfferedHalfWayFromItsLevelOn) {
    struct Case {
        const char* name;
        int levelIndex;
        bool isReviveOpen;
        bool isOffered;
    };
    for (const Case& c : {Case{"too early", 6, false, false}, Case{"at its level", 7, false, true},
                          Case{"under the revive offer", 20, true, false}}) {
        SCOPED_TRACE(c.name);
        // A record left by the case before would resume in the middle of the room.
        GamePref::Ins().RoomStateDict.Clear();
        GamePref::Ins().LevelIndex = c.levelIndex;
        world.Load(MakeRoom({1, 1, 1, 1, 1}));
        if (c.isReviveOpen) UIManager::Ins()->Open<PopupRevive>();

        Place({0});
        EXPECT_FALSE(UIManager::Ins()->IsOpen<PopupDropBox>());
        // Four of the five stages are base stages, so the second one finished is half way.
        Place({1});
        EXPECT_EQ(UIManager::Ins()->IsOpen<PopupDropBox>(), c.isOffered);
        EXPECT_EQ(Board(), c.isOffered ? "# # . . ." : "# # o . .");

        UIManager::Ins()->Close<PopupDropBox>();
        world.StepSeconds(1);
        EXPECT_EQ(Board(), "# # o . .");
    }
}

TEST_F(RoomStages, WithOneBaseStageTheWinWaitsForTheDropBox) {
    GamePref::Ins().LevelIndex = 7;
    world.Load(MakeRoom({1, 2}));

    // This finishes the only base stage, where the drop box and the win fall due together. The box
    // goes first.
    Place({0});
    EXPECT_FALSE(LevelManager::Ins()->IsWin());
    UIManager::Ins()->Close<PopupDropBox>();
    EXPECT_TRUE(world.StepUntil([] { return LevelManager::Ins()->IsWin(); }));
}

TEST_F(RoomStages, AStickerThatEndsItsFoldWhileThePlayerIsLeavingIsNotCounted) {
    world.Load(MakeRoom({1, 1}));
    Sticker& sticker = world.GetSticker(0);

    CanvasGame::Ins()->OnClickHome();
    // Called directly, as the end of a fold would do. On a room still in play it would finish the
    // only base stage and win.
    TheRoom().OnStuck(sticker, &sticker);

    EXPECT_FALSE(LevelManager::Ins()->IsWin());
    EXPECT_FALSE(TheRoom().GetRoomState()->CanContinue());
}

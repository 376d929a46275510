/*
 * Drives the stage cheat through a loaded room and reads the outcome from the stage index, the
 * board, the saved state and the open popups. The last number given to MakeRoom is the premium
 * stage, so {1, 1, 3} is won after two stages.
 */
#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupRevive.h"
#include "tests/play/room/RoomFixture.h"

using RoomCheats = RoomFixture;

TEST_F(RoomCheats, TheStageCheatGoesOnThroughTheDropBoxWhenItIsDue) {
    GamePref::Ins().LevelIndex = 7;
    world.Load(MakeRoom({2, 2, 2, 2, 2}));
    Place({0, 1});
    ASSERT_EQ(TheRoom().CurrentStageIndex(), 1);
    // The revive offer holds back a drop box earned in play, not one the cheat brings.
    UIManager::Ins()->Open<PopupRevive>();

    LevelManager::Ins()->CheatCompleteStage();
    EXPECT_EQ(TheRoom().CurrentStageIndex(), 2);
    EXPECT_TRUE(UIManager::Ins()->IsOpen<PopupDropBox>());
    // The third stage is already current here, but its silhouettes stay hidden until the drop box
    // closes.
    EXPECT_EQ(Board(), "## ## .. .. ..");
    EXPECT_EQ(TheRoom().GetRoomState()->CurrentStageIndex, 2);
    EXPECT_TRUE(TheRoom().GetRoomState()->CompletedStageStickerIds.empty());

    UIManager::Ins()->Close<PopupRevive>();
    UIManager::Ins()->Close<PopupDropBox>();
    EXPECT_EQ(Board(), "## ## oo .. ..");
}

TEST_F(RoomCheats, TheStageCheatOnTheLastBaseStageWinsAndPastTheLastDoesNothing) {
    world.Load(MakeRoom({1, 1, 3}));
    LevelManager::Ins()->CheatCompleteStage();
    LevelManager::Ins()->CheatCompleteStage();
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
    EXPECT_EQ(Board(), "# # ...");
    UIManager::Ins()->CloseAll();

    // With both base stages done, this call finishes the premium stage and takes the index to 3;
    // the next one finds no stage left.
    LevelManager::Ins()->CheatCompleteStage();
    world.StepSeconds(1);
    LevelManager::Ins()->CheatCompleteStage();
    EXPECT_EQ(TheRoom().CurrentStageIndex(), 3);
    EXPECT_EQ(world.Logs().Warnings().size(), 1u);
}

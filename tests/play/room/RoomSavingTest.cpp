/*
 * Checks how a room's progress is stored, restored, rejected and dropped. Most tests put a
 * hand-made RoomState into GamePref before loading the room, then compare the board and the
 * progress text with what that record should give. Others play first and relaunch, which sends the
 * record through its stored text. The ids in a record are positions within the current stage, not
 * sticker ids of the room.
 */
#include "platform/prefs.h"
#include "shell/GameConf.h"
#include "shell/content/Assets.h"
#include "tests/play/room/RoomFixture.h"

using testing::HasSubstr;

namespace {

class RoomSaving : public RoomFixture {
protected:
    // Must run before Load, which is when the room takes up its record. The key is the Id of the
    // first level's config, and the record is a copy, so a test can reuse its own state.
    static void Save(const RoomState& state) {
        const int key = GameConf::Ins().FindLevelConfig(0)->Id;
        GamePref::Ins().RoomStateDict[key] = std::make_shared<RoomState>(state);
    }

    // Stickers 0 and 1 form the first stage, 2 to 4 the second, and 5 and 6 the premium stage.
    // Base progress therefore counts to 5.
    const RoomData room = MakeRoom({2, 3, 2});
};

}  // namespace

TEST_F(RoomSaving, ProgressComesBackFromTheStoredRecordWithExactlyTheStickersThatWerePlaced) {
    world.Load(room);
    Place({1, 0});
    // Sticker 4 goes onto the place of sticker 3. The second stage starts at 2, so the record
    // holds sticker position 4 - 2 = 2 and option position 3 - 2 = 1.
    world.GetSticker(4).HideShadow(true, &world.GetSticker(3));
    world.GetSticker(4).Stick();
    world.StepSeconds(1);

    world.Relaunch();
    EXPECT_THAT(Prefs::GetString("GamePref"),
                HasSubstr(R"("RoomStateDict":{"keys":[0],"values":[{"IsPremium":false,"CurrentStageIndex":1,)"
                          R"("TotalStuckCount":3,"TotalStickerCount":5,"CompletedStageStickerIds":[2],)"
                          R"("CompletedStageOptionIds":[1]}]})"));
    world.Load(room);

    EXPECT_EQ(Board(), "## oo# ..");
    EXPECT_EQ(ProgressText(), "60%");
    EXPECT_EQ(TheRoom().GetFailStickers(), "2,3");
    // The restored sticker shows on the board and in the 60% (3 of 5), but the count of passed
    // stickers starts again at 0.
    EXPECT_EQ(TheRoom().PassedSticker(), 0);
    Place({2, 3});
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
}

TEST_F(RoomSaving, ProgressWithNoWayBackIsDroppedAtQuitAndStartsOverWithAWorkingBar) {
    struct Case {
        const char* name;
        int stage;
        bool isPremium;
        bool isKept;
    };
    const Case cases[] = {
        {"in a base stage", 1, false, true},
        {"before the premium choice", 2, false, false},
        {"in the premium stage", 2, true, true},
        {"finished", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The total has to fit the stage, 2 for the premium one and 5 for the base ones, or the
        // record would be refused for its count and not for its stage.
        const RoomState state{
            .IsPremium = c.isPremium, .CurrentStageIndex = c.stage, .TotalStickerCount = c.isPremium ? 2 : 5};
        Save(state);
        LevelManager::Ins()->SetIsReplay(true);
        world.Load(room);
        EXPECT_EQ(TheRoom().CurrentStageIndex(), c.isKept ? c.stage : 0);
        if (!c.isKept) {
            world.Place(0);
            EXPECT_EQ(ProgressText(), "20%");
        }

        *TheRoom().GetRoomState() = state;
        world.Relaunch();
        EXPECT_EQ(GamePref::Ins().RoomStateDict.Count(), c.isKept ? 1 : 0);
    }
}

TEST_F(RoomSaving, ASavedPositionOutsideTheStageIsLoggedAndEndsTheRestoreThere) {
    for (int position : {3, -1}) {
        // Positions in this stage run from 0 to 2. Position 1 restores sticker 3, the bad one
        // stops the loop, and the valid 2 after it is not reached.
        Save({.CurrentStageIndex = 1, .CompletedStageStickerIds = {1, position, 2}});
        world.Load(room);

        // Taking the errors also clears the log; otherwise the fixture would fail the test in its
        // destructor.
        EXPECT_EQ(TakeErrorCount(), 1);
        EXPECT_EQ(Board(), "## .#. ..");
    }
    Place({2, 4});
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
}

TEST_F(RoomSaving, ASavedStageOutsideTheRoomIsLoggedAndTheRoomStartsOver) {
    // The room has stages 0 to 2, and 3 stands for a finished room, so 4 and -1 are the nearest
    // values outside.
    for (int stage : {4, -1}) {
        Save({.CurrentStageIndex = stage, .CompletedStageStickerIds = {0}});
        world.Load(room);

        EXPECT_EQ(TakeErrorCount(), 1);
        EXPECT_EQ(Board(), "oo ... ..");
    }
}

TEST_F(RoomSaving, ProgressThatAnotherRoomLeftUnderTheSameKeyIsNotTakenOver) {
    struct Case {
        const char* name;
        RoomState saved;
    };
    // The fields are IsPremium, stage, stuck count, total count, sticker positions and option
    // positions. The last case has the right total of 5, so it can be told apart only by its two
    // positions, which fill the two-sticker first stage.
    const Case cases[] = {
        {"a premium stage, which would end the level without its win", {true, 2, 1, 2, {1}, {1}}},
        {"another number of stickers", {false, 1, 4, 9, {0}, {0}}},
        {"a longer stage, which would leave nothing to place", {false, 0, 2, 5, {1, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        Save(c.saved);
        world.Load(room);

        EXPECT_EQ(Board(), "oo ... ..") << c.name;
        world.Place(0);
        EXPECT_EQ(ProgressText(), "20%") << c.name;
    }
}

TEST_F(RoomSaving, IsKeyedByTheRoomIdOfTheSelectedLevelAndPlaysOnUnsavedWithoutOne) {
    GameConf::Ins().LevelConfigArray.LevelConfigs = {{.Id = 5}, {.Id = 3}};
    // An index past the last level wraps round: LevelCount() + 1 leads to config 1, whose Id is 3.
    GamePref::Ins().SelectedIndex = Assets::Ins()->LevelCount() + 1;
    world.Load(room);
    EXPECT_TRUE(GamePref::Ins().RoomStateDict.ContainsKey(3));

    // There are just two configs, so index 2 finds none. The room logs an error and plays on, and
    // the dictionary keeps its single entry.
    GamePref::Ins().SelectedIndex = 2;
    world.Load(room);
    EXPECT_EQ(TakeErrorCount(), 1);
    Place({0, 1});
    EXPECT_EQ(Board(), "## ooo ..");
    EXPECT_EQ(GamePref::Ins().RoomStateDict.Count(), 1);
}

TEST_F(RoomSaving, AnUpgradeOpensThePremiumStageWithOnlyItsOwnProgress) {
    struct Case {
        const char* name;
        bool isUnlocked;
        RoomState saved;
        const char* board;
        const char* progress;
    };
    // The unlock stays in GamePref from one case to the next, so the locked case has to come
    // first.
    const Case cases[] = {
        {"not unlocked", false, {}, "oo ... ..", "0%"},
        {"nothing saved", true, {}, "## ### oo", "0%"},
        {"a replay left half way", true, {false, 1, 4, 5, {0, 1}, {0, 1}}, "## ### oo", "0%"},
        {"an upgrade left half way", true, {true, 2, 1, 2, {1}, {1}}, "## ### o#", "50%"},
    };
    for (const Case& c : cases) {
        if (c.isUnlocked) GamePref::Ins().UnlockPremium();
        Save(c.saved);
        world.Load(room, true);

        EXPECT_EQ(Board(), c.board) << c.name;
        EXPECT_EQ(ProgressText(), c.progress) << c.name;
    }
}

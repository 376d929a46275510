/*
 * Checks how the registry finds levels, loads their rooms and holds on to them. Tests load rooms
 * from a small generated content set and keep only weak pointers, so whether a room is still alive
 * shows whether the registry kept it.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "shell/GameConf.h"
#include "shell/content/Assets.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TinyContent.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AssetsTest : public testing::Test {
protected:
    AssetsTest() { SpawnContentManagers(); }

    static Assets& Registry() { return *Assets::Ins(); }
    // A weak result keeps the test from prolonging the room's life.
    std::weak_ptr<const RoomData> Load(int levelIndex) { return world.Await(Registry().GetRoomData(levelIndex)); }

    // Must stay above world, which is built from its options.
    TinyContent content{15};
    TestWorld world{content.Options()};
};

}  // namespace

TEST_F(AssetsTest, FindsALevelsRoomByItsIdWhereverTheCatalogueHoldsIt) {
    Registry().levelDataArray = {
        {.Id = 3, .RoomName = "three"}, {.Id = 0, .RoomName = "zero"}, {.Id = 2, .RoomName = "two"}};
    // The position in this list is the level index and the Id leads to the catalogue entry: index
    // 1 has Id 2, which is "two". Ids 1 and -4 have no entry, and -1 and 5 lie outside the list.
    GameConf::Ins().LevelConfigArray.LevelConfigs = {{.Id = 0}, {.Id = 2}, {.Id = 3}, {.Id = 1}, {.Id = -4}};
    std::vector<std::string> names;
    for (int levelIndex = -1; levelIndex <= 5; ++levelIndex) {
        const LevelData* level = Registry().GetLevelData(levelIndex);
        names.push_back(level ? level->RoomName : "-");
    }
    EXPECT_THAT(names, ElementsAre("-", "zero", "two", "three", "-", "-", "-"));
}

TEST_F(AssetsTest, KeepsOneLevelAndReleasesItBeforeLoadingTheNext) {
    const auto fourth = Load(4);
    ASSERT_FALSE(fourth.expired());
    const int frame = world.FrameCount();
    EXPECT_EQ(Load(4).lock(), fourth.lock());
    // The same frame count shows that the second request was answered from memory.
    EXPECT_EQ(world.FrameCount(), frame);

    world.Step();
    const Task<RoomDataPtr> fifth = Registry().GetRoomData(5);
    fifth.Forget();
    // The old room goes as soon as the next is requested, before that one has loaded, so two rooms
    // are never held together here.
    EXPECT_TRUE(fourth.expired());
    EXPECT_EQ(world.Await(fifth)->StageIndex, 5);
}

TEST_F(AssetsTest, ALevelOvertakenWhileLoadingIsNotKept) {
    std::weak_ptr<const RoomData> overtaken;
    {
        // The task holds its result too. The block ends its life, so that afterwards only the
        // registry could keep the room alive.
        const Task<RoomDataPtr> first = Registry().GetRoomData(4);
        first.Forget();
        Load(0);
        overtaken = world.Await(first);
        ASSERT_FALSE(overtaken.expired());
    }
    world.Step();
    EXPECT_TRUE(overtaken.expired());
}

TEST_F(AssetsTest, AFailedLoadIsLoggedAndTriedAgainButAnUnknownLevelIsSilent) {
    // The content has 15 levels, 0 to 14, so 15 is the first unknown one.
    EXPECT_TRUE(Load(15).expired());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());

    Files::Remove(content.RemoteFolder() + "/room2/room.json");
    EXPECT_TRUE(Load(2).expired());
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("Load Room Data Failed at index 2"));

    // Once the file is back the same level loads, so a failure is not remembered.
    content.SetBundleFile(2, "room.json", TinyContent::RoomJson(2));
    EXPECT_FALSE(Load(2).expired());
}

TEST_F(AssetsTest, APackEndsWithTheLevelOrderAndSkipsLevelsWithoutAReference) {
    Registry().levelDataArray[12].RoomDataReference = {};
    const auto room = TinyContent::Reference;
    // Level 12 lost its reference and 14 is the last level, so the pack is shorter than asked for.
    EXPECT_THAT(Registry().GetPackageDownaload(10, 10), ElementsAre(room(10), room(11), room(13), room(14)));
}

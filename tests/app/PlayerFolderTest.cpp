/*
 * Saves a preference, writes an unrelated file into the same folder and restarts the world, then
 * checks that the reset drops the first and keeps the second.
 */
#include "app/PlayerFolder.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/prefs.h"
#include "tests/support/TestWorld.h"

TEST(PlayerFolder, ResetForgetsThePlayerAndLeavesOtherFilesAlone) {
    TestWorld world;
    Prefs::SetInt("Level", 7);
    Prefs::Save();
    const std::string foreign = world.DataFolder() + "/holiday.png";
    ASSERT_TRUE(Files::Write(foreign, "not the game's"));
    world.Restart();

    PlayerFolder::Reset(world.DataFolder());

    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_TRUE(Files::Exists(foreign));
}

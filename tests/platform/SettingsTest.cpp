#include <gmock/gmock.h>

#include "platform/settings.h"
#include "tests/support/TestWorld.h"

TEST(Settings, AnOverrideMustNameASettingAndFitItsType) {
    TestWorld world;
    EXPECT_FALSE(Settings::Set("time.locl", "false"));
    EXPECT_FALSE(Settings::Set("time.local", "0"));
    EXPECT_TRUE(Settings::GetBool("time.local"));
    EXPECT_EQ(world.Logs().Errors().size(), 2u);

    EXPECT_TRUE(Settings::Set("time.local", "false"));
    EXPECT_TRUE(Settings::Set("time.url", "true"));
    EXPECT_FALSE(Settings::GetBool("time.local"));
    EXPECT_EQ(Settings::GetString("time.url"), "true");
}

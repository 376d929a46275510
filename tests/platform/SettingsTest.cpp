#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/settings.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TinyContent.h"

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

TEST(Settings, ABrokenFileOnDiskLeavesEachSettingItsBuiltInDefault) {
    struct Case {
        std::string text;
        int errorLines;
    };
    const Case cases[] = {
        {"", 1},
        {"{\"time.local\": fals", 1},
        {"[1, 2]", 1},
        {R"({"time.local": 0, "time.url": 7, "no.such": true, "autoplay.stall_seconds": 30.0})", 3},
    };
    for (const Case& c : cases) {
        TinyContent content(1);
        Files::Write(content.Options().contentFolder + "/settings.json", c.text);
        TestWorld world{content.Options()};
        EXPECT_TRUE(Settings::GetBool("time.local")) << c.text;
        EXPECT_EQ(Settings::GetString("time.url"), "https://example.com/") << c.text;
        EXPECT_EQ(world.Logs().Errors().size(), static_cast<size_t>(c.errorLines)) << c.text;
        EXPECT_TRUE(Settings::Set("bot.on_start", "true")) << c.text;
        EXPECT_TRUE(Settings::GetBool("bot.on_start")) << c.text;
    }
}

TEST(Settings, TheFileOnDiskOverridesTheBuiltInValues) {
    TinyContent content(1);
    Files::Write(content.Options().contentFolder + "/settings.json", R"({"autoplay.stall_seconds": 30.0})");
    TestWorld world{content.Options()};
    EXPECT_EQ(Settings::GetFloat("autoplay.stall_seconds"), 30.0f);
    EXPECT_EQ(Settings::GetFloat("ads.seconds"), 3.0f);
    EXPECT_THAT(world.Logs().Errors(), testing::IsEmpty());
}

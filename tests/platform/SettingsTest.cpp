/*
 * Checks how settings are put together from built-in defaults, a settings.json in the content
 * folder and overrides made while running. A value from either outside source must name a known
 * setting, have its type and lie in its range; otherwise the value in force stays and one error
 * line is logged. Tests of the file write it before they build the world that is given its folder.
 * The last test holds the shipped file to the same ranges.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/records.h"
#include "platform/settings.h"
#include "platform/settings/SettingRanges.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TinyContent.h"

TEST(Settings, AnOverrideMustNameASettingAndFitItsType) {
    TestWorld world;
    EXPECT_FALSE(Settings::Set("time.locl", "false"));
    // A boolean setting takes the words true and false; a number is refused, here as in the file.
    EXPECT_FALSE(Settings::Set("time.local", "0"));
    EXPECT_TRUE(Settings::GetBool("time.local"));
    EXPECT_EQ(world.Logs().Errors().size(), 2u);

    EXPECT_TRUE(Settings::Set("time.local", "false"));
    // For a text setting the same word is plain text and is stored as it stands.
    EXPECT_TRUE(Settings::Set("time.url", "true"));
    EXPECT_FALSE(Settings::GetBool("time.local"));
    EXPECT_EQ(Settings::GetString("time.url"), "true");
}

TEST(Settings, ABrokenFileOnDiskLeavesEachSettingItsBuiltInDefault) {
    struct Case {
        std::string text;
        int errorLines;
    };
    // Text that is not a JSON object costs one line as a whole. In the last case each bad member
    // costs its own: a number for a boolean, a number for a text and an unknown name make three,
    // while the fourth member is valid.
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
        // A broken file must not stop later overrides from working.
        EXPECT_TRUE(Settings::Set("bot.on_start", "true")) << c.text;
        EXPECT_TRUE(Settings::GetBool("bot.on_start")) << c.text;
    }
}

TEST(Settings, TheFileOnDiskOverridesTheBuiltInValues) {
    TinyContent content(1);
    Files::Write(content.Options().contentFolder + "/settings.json", R"({"autoplay.stall_seconds": 30.0})");
    TestWorld world{content.Options()};
    EXPECT_EQ(Settings::GetFloat("autoplay.stall_seconds"), 30.0f);
    // A setting the file leaves out keeps its built-in value.
    EXPECT_EQ(Settings::GetFloat("ads.seconds"), 3.0f);
    EXPECT_THAT(world.Logs().Errors(), testing::IsEmpty());
}

TEST(Settings, AnOverrideOutsideTheSettingsRangeIsRefusedAndTheValueInForceStays) {
    TestWorld world;
    struct Case {
        const char* key;
        const char* text;
        bool isTaken;
    };
    // The cases run in one world and build on each other: 86400 is taken, then replaced by 0.25,
    // which is the value expected at the end. The upper limit itself is allowed, 86401 is not.
    // Names such as log levels must match in case too.
    const Case cases[] = {
        {"autoplay.stall_seconds", "1e308", false},
        {"autoplay.stall_seconds", "0", false},
        {"autoplay.stall_seconds", "-5", false},
        {"autoplay.stall_seconds", "86401", false},
        {"autoplay.stall_seconds", "86400", true},
        {"autoplay.stall_seconds", "0.25", true},
        {"ads.seconds", "1e308", false},
        {"review.seconds", "0.01", true},
        {"log.level", "loud", false},
        {"log.level", "Info", false},
        {"log.level", "error", true},
        {"ads.consent", "maybe", false},
        {"ads.consent", "yes", true},
        {"store.url", "anything at all", true},
    };
    for (const Case& c : cases) {
        // Clearing first makes the count below belong to this case alone.
        world.Logs().Clear();
        EXPECT_EQ(Settings::Set(c.key, c.text), c.isTaken) << c.key << "=" << c.text;
        EXPECT_EQ(world.Logs().Errors().size(), c.isTaken ? 0u : 1u) << c.key << "=" << c.text;
    }
    EXPECT_EQ(Settings::GetFloat("autoplay.stall_seconds"), 0.25f);
    EXPECT_EQ(Settings::GetFloat("ads.seconds"), 3.0f);
    EXPECT_EQ(Settings::GetString("log.level"), "error");
}

TEST(Settings, AValueOnDiskOutsideItsRangeKeepsTheDefaultWithOneLine) {
    TinyContent content(1);
    // Three values are out of range and one is good, so the good one must be applied although its
    // neighbours are refused.
    Files::Write(content.Options().contentFolder + "/settings.json",
                 R"({"autoplay.stall_seconds": 1e308, "ads.seconds": 0, "log.level": "verbose", "review.seconds": 2})");
    TestWorld world{content.Options()};
    EXPECT_EQ(Settings::GetFloat("autoplay.stall_seconds"), 90.0f);
    EXPECT_EQ(Settings::GetFloat("ads.seconds"), 3.0f);
    EXPECT_EQ(Settings::GetString("log.level"), "warning");
    EXPECT_EQ(Settings::GetFloat("review.seconds"), 2.0f);
    EXPECT_THAT(world.Logs().Errors(),
                testing::ElementsAre(testing::HasSubstr("'autoplay.stall_seconds'"),
                                     testing::HasSubstr("'ads.seconds'"), testing::HasSubstr("'log.level' in")));
}

TEST(Settings, EveryShippedDefaultLiesWithinItsRange) {
    TestWorld world;
    const std::optional<Json> shipped = Records::ParseFile(DefaultContentFolder() + "/settings.json");
    ASSERT_TRUE(shipped);
    for (const Json::Member& setting : *shipped->If<Json::Object>()) {
        // No value from Problem means that the setting has nothing wrong with it.
        EXPECT_EQ(SettingRanges::Problem(setting.Name, setting.Value), std::nullopt) << setting.Name;
    }
}

/*
 * Feeds argument lists straight to the parser, without starting the game: one list uses the
 * options together and is checked field by field, then a table of bad lists must each throw a
 * UsageError with a telling message.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CommandLine, ReadsEveryOption) {
    const auto line =
        CommandLine::Parse({"--headless", "--frames", "12", "--data-dir", "my data", "--reset", "--seed", "0", "--size",
                            "1080x2400", "--set", "a=b=c", "--set", "d=", "--levels", "5", "--autoplay"});
    EXPECT_TRUE(line.Headless);
    EXPECT_TRUE(line.Reset);
    EXPECT_TRUE(line.Autoplay);
    EXPECT_EQ(line.Levels, 5);
    EXPECT_EQ(line.Frames, 12);
    EXPECT_EQ(line.DataFolder, "my data");
    // Zero is a valid seed, whereas the table below expects "--frames 0" to be refused.
    EXPECT_EQ(line.Seed, 0u);
    EXPECT_EQ(line.ScreenSize, std::pair(1080, 2400));
    // Only the first "=" splits key from value, so "a=b=c" gives "a" and "b=c"; an empty value is
    // kept, but an empty key is an error.
    EXPECT_THAT(line.Settings, testing::ElementsAre(testing::Pair("a", "b=c"), testing::Pair("d", "")));
}

TEST(CommandLine, NamesWhatIsWrong) {
    const struct {
        std::vector<std::string> arguments;
        // Needs to be only a part of the thrown text.
        const char* message;
    } cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--frames"}, "--frames N: the value is missing"},
        {{"--data-dir", "--reset"}, "--data-dir DIR: the value is missing"},
        {{"--data-dir", "", "--reset"}, "--data-dir DIR: the value is missing"},
        {{"--frames", "0"}, "\"0\" is not a whole number"},
        {{"--frames", "3s"}, "\"3s\" is not a whole number"},
        {{"--frames", "99999999999"}, "is not a whole number"},
        {{"--levels", "2"}, "--levels N needs --autoplay"},
        {{"--seed", "-1"}, "--seed N"},
        {{"--size", "1080"}, "--size WxH"},
        {{"--size", "1920x1080"}, "wider than it is high"},
        {{"--set", "=1"}, "--set KEY=VALUE"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { CommandLine::Parse(c.arguments); }, ThrowsMessage<UsageError>(HasSubstr(c.message)));
    }
}

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"
#include "tests/support/TempFolder.h"

TEST(LogFile, AFullFileMovesAsideAndReplacesTheOneBefore) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/game.log";
    {
        const LogFile file(path, 20);
        for (const char* line : {"one", "two", "three", "four"}) Log::Info(line);
        Log::Error("five");
    }
    EXPECT_EQ(Files::Read(path + ".1"), "[info] three\n[info] four\n");
    EXPECT_EQ(Files::Read(path), "[error] five\n");
}

TEST(LogFile, KeepsEveryLineAsWrittenWhileStderrShowsOnlyFromItsLevelUp) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/game.log";
    struct Case {
        LogLevel lowest;
        const char* shown;
    };
    for (const Case c : {Case{LogLevel::Warning, "[warning] <color=orange>far</color>\n[error] lost\n"},
                         Case{LogLevel::Error, "[error] lost\n"},
                         Case{LogLevel::Info, "[info] <b>placed</b>\n[warning] <color=orange>far</color>\n"
                                              "[error] lost\n"}}) {
        Files::Remove(path);
        Log::SetConsoleLevel(c.lowest);
        testing::internal::CaptureStderr();
        {
            const LogFile file(path);
            Log::Info("<b>placed</b>");
            Log::Warning("<color=orange>far</color>");
            Log::Error("lost");
        }
        // The tests' stderr is no terminal, so the tags are kept there too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown);
        EXPECT_EQ(Files::Read(path), "[info] <b>placed</b>\n[warning] <color=orange>far</color>\n[error] lost\n");
    }
    Log::SetConsoleLevel(LogLevel::Warning);
}

TEST(Log, TurnsRichTextIntoTerminalColoursAndKnowsItsLevelsByName) {
    const std::pair<const char*, const char*> lines[] = {
        {"plain", "plain"},
        {"<color=#FF8000>Skip!</color> now", "\x1b[38;2;255;128;0mSkip!\x1b[0m now"},
        {"<b>bold</b> <size=40>big</size>", "\x1b[1mbold\x1b[0m big"},
        {"a < b", "a < b"},
    };
    for (const auto& [written, shown] : lines) EXPECT_EQ(Log::ForTerminal(written), shown) << written;
    EXPECT_EQ(Log::LevelNamed("info"), LogLevel::Info);
    EXPECT_EQ(Log::LevelNamed("error"), LogLevel::Error);
    EXPECT_EQ(Log::LevelNamed("Warning"), std::nullopt);
}

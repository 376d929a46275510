/*
 * Follows log lines to their two destinations, the file and the terminal on stderr. A LogFile
 * receives lines while it exists, so tests keep it in an inner scope and read the results after
 * that scope ends. The file holds the lines of every level, while the terminal is limited by level
 * and by how often a kind of line recurs. Both get lines whose control and invalid bytes are
 * written out as text and whose long parts are cut.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "tests/support/TempFolder.h"

TEST(LogFile, AFullFileMovesAsideAndReplacesTheOneBefore) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/game.log";
    {
        // The limit of 20 bytes is checked before a line is added. "[info] one" and "[info] two"
        // take 11 bytes each with their line ends, so at 22 the file moves before "three"; it
        // moves again before "five", and the second move replaces the first.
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
                         Case{LogLevel::Info,
                              "[info] <b>placed</b>\n[warning] <color=orange>far</color>\n"
                              "[error] lost\n"}}) {
        // Removes the previous round's file so that its lines can't mix with this round's.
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
    // The level is shared by the whole process and would otherwise carry over into later tests.
    Log::SetConsoleLevel(LogLevel::Warning);
}

TEST(Log, TurnsRichTextIntoTerminalColoursAndKnowsItsLevelsByName) {
    // The hex colour FF8000 becomes 255;128;0. A size tag has no terminal form and is dropped,
    // while a lone "<" is ordinary text.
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

TEST(Log, WritesTheControlBytesOfAMessageAsTextSoThatALineStaysOneWholeLine) {
    struct Case {
        std::string message;
        const char* line;
    };
    // The explicit length of 9 keeps the zero byte and what follows it; without it the string
    // would end after "cut".
    const Case cases[] = {
        {"plain", "[info] plain\n"},
        {std::string("cut\0short", 9), "[info] cut\\x00short\n"},
        {"two\nlines", "[info] two\\nlines\n"},
        {"tab\tand\rreturn", "[info] tab\\tand\\rreturn\n"},
        {"\x1b[31mred\x7f", "[info] \\x1B[31mred\\x7F\n"},
        {"Zoë", "[info] Zoë\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::FormatLine(LogLevel::Info, c.message), c.line) << c.line;
}

TEST(Log, EscapesBytesThatAreNotUtf8AndCutsLongOutsideTextSayingWhere) {
    struct Case {
        std::string message;
        std::string line;
    };
    const std::string date(10'000, '7');
    // The bytes after "overlong", "half" and "past" look like UTF-8 but are a needlessly long
    // form, half a surrogate pair and a value above U+10FFFF. Quoted text is cut at 200 bytes and
    // a whole message at 2000. In the last case é takes two bytes, so 198 more letters fit, and
    // the apostrophe in "can't" does not open a quotation.
    const Case cases[] = {
        {"Zoë 日本 🎲", "[info] Zoë 日本 🎲\n"},
        {"a\xff-b", "[info] a\\xFF-b\n"},
        {"cut \xc3", "[info] cut \\xC3\n"},
        {"overlong \xc0\xaf", "[info] overlong \\xC0\\xAF\n"},
        {"half \xed\xa0\x80", "[info] half \\xED\\xA0\\x80\n"},
        {"past \xf4\x90\x80\x80", "[info] past \\xF4\\x90\\x80\\x80\n"},
        {"The stored LastDate '" + date + "' is not a date",
         "[info] The stored LastDate '" + date.substr(0, 200) + "… (cut at 200 of 10000 bytes)' is not a date\n"},
        {std::string(5000, 'x'), "[info] " + std::string(2000, 'x') + "… (cut at 2000 of 5000 bytes)\n"},
        {"can't find 'é" + std::string(300, 'e') + "'",
         "[info] can't find 'é" + std::string(198, 'e') + "… (cut at 200 of 302 bytes)'\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::FormatLine(LogLevel::Info, c.message), c.line);
}

TEST(LogFile, TheTerminalShowsEachKindOfLineAFewTimesAndThenHowManyMoreTheFileHolds) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/game.log";
    testing::internal::CaptureStderr();
    {
        const LogFile file(path);
        for (int i = 0; i < 10; ++i) {
            Log::Warning("No sticker option found!");
            // The numbers differ every time, yet these lines count as one kind.
            Log::Warning(Format("Cannot download 'file{0}.json' of bundle \"room{0}\": HTTP {1}", i, 400 + i));
            Log::Error("Download failed.");
            Log::Info("Placed sticker " + std::to_string(i));
        }
        Log::Error("Something else");
    }
    const std::string shown = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::istringstream text(shown);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // Three kinds are shown three times each, "Something else" once, and three closing lines give
    // the counts: 9 + 1 + 3 = 13. The info lines are below the terminal's level.
    EXPECT_EQ(lines.size(), 3u * 3 + 1 + 3) << shown;
    EXPECT_EQ(std::ranges::count(lines, "[warning] No sticker option found!"), 3) << shown;
    // The closing line repeats the last one shown, number 2 counting from 0, and 10 - 3 leaves 7.
    EXPECT_THAT(lines,
                testing::Contains("[warning] Cannot download 'file2.json' of bundle \"room2\": HTTP 402 ... and 7 "
                                  "more like it in game.log"));
    EXPECT_EQ(lines.back(), "[error] Download failed. ... and 7 more like it in game.log");
    EXPECT_EQ(std::ranges::count(lines, "[error] Something else"), 1);

    const std::string kept = Files::Read(path).value();
    // Nothing is held back from the file: ten rounds of four lines and the one after them.
    EXPECT_EQ(std::ranges::count(kept, '\n'), 41);
    EXPECT_THAT(kept, testing::HasSubstr("[warning] Cannot download 'file9.json' of bundle \"room9\": HTTP 409\n"));
}

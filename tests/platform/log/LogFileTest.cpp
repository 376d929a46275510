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

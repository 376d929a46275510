#include "platform/files/OwnFolder.h"

#include <sys/stat.h>

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

TEST(OwnFolder, RefusesANameThatLeadsOutOfItOrIsNoPlainPath) {
    const TempFolder root;
    const std::optional<OwnFolder> folder = OwnFolder::Open(root.Path() + "/own");
    ASSERT_TRUE(folder);
    for (const char* name : {"", "/tmp/x", "../x", "a/../../x", "a/..", "a//b", "a/./b", ".", "a/"}) {
        EXPECT_FALSE(OwnFolder::IsName(name)) << name;
        EXPECT_FALSE(folder->Write(name, "bytes")) << name;
    }
    EXPECT_THAT(folder->List(), testing::IsEmpty());
    EXPECT_FALSE(Files::Exists(root.Path() + "/x"));
    for (const char* name : {"a", "a/b.json", "bundles/kitchen/room.json"}) {
        EXPECT_TRUE(folder->Write(name, name)) << name;
        EXPECT_EQ(folder->Read(name), name);
    }
}

TEST(OwnFolder, SetsWrongThingsAsideUnderTheNextFreeNumber) {
    const TempFolder root;
    const CapturedLog log;
    const std::optional<OwnFolder> folder = OwnFolder::Open(root.Path());
    ASSERT_TRUE(folder);
    const std::string path = root.Path() + "/events";
    for (int time = 0; time < 3; ++time) {
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        EXPECT_TRUE(folder->OpenToAppend("events"));
    }
    for (const char* aside : {"/events.aside", "/events.aside2", "/events.aside3"}) {
        EXPECT_TRUE(std::filesystem::is_fifo(root.Path() + aside)) << aside;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("events is a FIFO, not a file: it is kept as")));
}

// Rooms are read by path after their download was checked, so a plain read must not be led elsewhere either.
TEST(Files, ReadsOnlyAPlainFileNeverALinkOrAFifo) {
    const TempFolder root;
    ASSERT_TRUE(Files::Write(root.Path() + "/room.json", "{}"));
    std::filesystem::create_symlink(root.Path() + "/room.json", root.Path() + "/link.json");
    ASSERT_EQ(mkfifo((root.Path() + "/fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(root.Path() + "/folder.json");
    EXPECT_EQ(Files::Read(root.Path() + "/room.json"), "{}");
    for (const char* name : {"/link.json", "/fifo.json", "/folder.json", "/missing.json"}) {
        EXPECT_EQ(Files::Read(root.Path() + name), std::nullopt) << name;
    }
}

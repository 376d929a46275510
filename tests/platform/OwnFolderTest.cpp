/*
 * Runs OwnFolder and Files::Read against real files in temporary folders, with FIFOs, hard links
 * and symbolic links put in their way. OwnFolder has to refuse names that could leave its root,
 * and to move aside what is not a plain file of its own before it opens a path for appending.
 * Files::Read moves nothing: it gives the bytes or nullopt, depending on what the path leads to
 * and on which side of the data folder it lies. Warnings are caught in a CapturedLog, which is
 * made before the folder is opened.
 */
#include "platform/files/OwnFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(OwnFolder, RefusesANameThatLeadsOutOfItOrIsNoPlainPath) {
    const TempFolder root;
    const std::optional<OwnFolder> folder = OwnFolder::Open(root.Path() + "/own");
    ASSERT_TRUE(folder);
    // The form of the name decides, not where it ends up: "a/.." and "a/./b" would stay inside the
    // folder and are refused all the same.
    for (const char* name : {"", "/tmp/x", "../x", "a/../../x", "a/..", "a//b", "a/./b", ".", "a/"}) {
        EXPECT_FALSE(OwnFolder::IsName(name)) << name;
        EXPECT_FALSE(folder->Write(name, "bytes")) << name;
    }
    EXPECT_THAT(folder->List(), testing::IsEmpty());
    // From root/own, both "../x" and "a/../../x" would land here.
    EXPECT_FALSE(Files::Exists(root.Path() + "/x"));
    // The first round leaves a file named "a" where the second needs a folder, so Write must make
    // way for it; each name is read back before the next one is written.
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
        // Takes away the regular file of the round before, because mkfifo fails on a path that
        // exists. In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        EXPECT_TRUE(folder->OpenToAppend("events"));
    }
    // The first one set aside carries no number, and counting starts at 2.
    for (const char* aside : {"/events.aside", "/events.aside2", "/events.aside3"}) {
        EXPECT_TRUE(std::filesystem::is_fifo(root.Path() + aside)) << aside;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("events is a FIFO, not a file: it is kept as")));
}

// A second name may lie outside the folder: appending sets the file aside, and a copy of its own keeps the bytes.
TEST(OwnFolder, AFileWithAnotherNameIsNeverWrittenThrough) {
    const TempFolder root, outside;
    const CapturedLog log;
    const std::optional<OwnFolder> folder = OwnFolder::Open(root.Path());
    ASSERT_TRUE(folder);
    for (const char* name : {"events", "store"}) {
        ASSERT_TRUE(Files::Write(outside.Path() + "/" + name, "theirs"));
        std::filesystem::create_hard_link(outside.Path() + "/" + name, root.Path() + "/" + name);
    }
    const FileDescriptor events = folder->OpenToAppend("events");
    ASSERT_TRUE(events);
    ASSERT_EQ(write(events.Get(), "mine", 4), 4);
    // Has to come before the append: once the store is a file with a single name, OpenToAppend
    // finds nothing to set aside. That is why the log below holds one warning, for events alone.
    ASSERT_TRUE(folder->OwnCopy("store"));
    ASSERT_TRUE(folder->OpenToAppend("store"));
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("events is a file with other names, not a file of its own: it "
                                                      "is kept as " +
                                                      root.Path() + "/events.aside")));
    EXPECT_EQ(Files::Read(root.Path() + "/events"), "mine");
    EXPECT_EQ(Files::Read(root.Path() + "/store"), "theirs");
    EXPECT_EQ(std::filesystem::hard_link_count(root.Path() + "/store"), 1u);
    for (const char* name : {"events", "store"}) EXPECT_EQ(Files::Read(outside.Path() + "/" + name), "theirs");
}

// Rooms are read by path after their download was checked, so nothing below the data folder may lead elsewhere; the
// shipped content may be installed through links. Neither read ever waits on a FIFO.
TEST(Files, AReadFollowsLinksOnlyOutsideTheDataFolderAndNeverOpensAFifo) {
    const TestWorld world;
    const TempFolder shipped;
    const std::string bundle = world.DataFolder() + "/cache/bundles/kitchen";
    // Both places get the same four entries, so a different answer for the same name can come only
    // from where it lies.
    for (const std::string& folder : {shipped.Path(), bundle}) {
        ASSERT_TRUE(Files::Write(folder + "/room.json", "{}"));
        std::filesystem::create_symlink(folder + "/room.json", folder + "/link.json");
        ASSERT_EQ(mkfifo((folder + "/fifo.json").c_str(), 0600), 0);
        std::filesystem::create_directory(folder + "/folder.json");
    }
    std::filesystem::create_directory_symlink(shipped.Path(), world.DataFolder() + "/cache/bundles/linked");
    std::filesystem::create_directory_symlink(bundle, shipped.Path() + "/linked");
    // A nullopt stands for a read that gives nothing. The paths with ".." reach the same files by
    // a detour and must get the same answer as the direct ones.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {shipped.Path() + "/room.json", "{}"},
        {shipped.Path() + "/link.json", "{}"},
        {shipped.Path() + "/linked/room.json", "{}"},
        {shipped.Path() + "/fifo.json", std::nullopt},
        {shipped.Path() + "/folder.json", std::nullopt},
        {shipped.Path() + "/missing.json", std::nullopt},
        {bundle + "/room.json", "{}"},
        {bundle + "/link.json", std::nullopt},
        {world.DataFolder() + "/cache/bundles/linked/room.json", std::nullopt},
        {bundle + "/fifo.json", std::nullopt},
        {bundle + "/folder.json", std::nullopt},
        {bundle + "/../kitchen/room.json", "{}"},
        {bundle + "/../kitchen/link.json", std::nullopt},
        {world.DataFolder() + "/cache/../cache/bundles/linked/room.json", std::nullopt},
    };
    for (const auto& [path, read] : cases) EXPECT_EQ(Files::Read(path), read) << path;
    EXPECT_TRUE(std::filesystem::is_symlink(bundle + "/link.json")) << "a read sets nothing aside";
}

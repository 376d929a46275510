#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <list>
#include <regex>

#include "platform/content/ContentCatalog.h"
#include "platform/content/Sha256.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/files/OwnFolder.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/records.h"
#include "platform/text.h"
#include "tests/support/ProgramForUser.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

// The real program on data folders where something else stands in place of the game's own files and folders: a
// link to a folder outside, a FIFO, a folder where a file belongs or a file where a folder does. Every run ends in
// time, plays, keeps the player's progress, changes nothing outside the data folder and keeps the wrong thing aside.
namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr auto Bound = std::chrono::seconds(300);
constexpr size_t RunsAtOnce = 8;
constexpr uid_t OrdinaryUser = 65534;

enum class Thing { Link, Fifo, Folder, File, SecondName };

const char* NameOf(Thing thing) {
    constexpr const char* Names[] = {"a link", "a FIFO", "a folder", "a file", "a second name of a file outside"};
    return Names[static_cast<int>(thing)];
}

std::vector<std::string> AutoplayOneLevel(const std::string& data) {
    return {"--headless", "--autoplay", "--levels", "1", "--data-dir", data};
}
std::vector<std::string> DrawnStart(const std::string& data) {
    return {"--headless", "--frames", "30", "--set", "headless.draw=true", "--data-dir", data};
}

// Names, kinds, sizes, modes, link targets and bytes of everything below the folder, links not followed.
std::string TreeDigest(const std::string& folder) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string line = Format("{0} {1} {2}", fs::relative(entry.path(), folder).string(),
                                  static_cast<int>(status.type()), static_cast<int>(status.permissions()));
        if (fs::is_symlink(status)) line += " -> " + fs::read_symlink(entry.path()).string();
        if (fs::is_regular_file(status)) line += " " + Sha256Hex(Files::Read(entry.path()).value_or(""));
        entries.push_back(line);
    }
    std::ranges::sort(entries);
    std::string all;
    for (const std::string& entry : entries) all += entry + "\n";
    return all;
}

std::optional<fs::file_type> TypeAt(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || status.type() == fs::file_type::not_found) return std::nullopt;
    return status.type();
}

fs::file_type TypeOf(Thing thing) {
    constexpr fs::file_type Types[] = {fs::file_type::symlink, fs::file_type::fifo, fs::file_type::directory,
                                       fs::file_type::regular, fs::file_type::regular};
    return Types[static_cast<int>(thing)];
}

// The level the store holds for the player, as its record's text gives it; -1 when there is none.
int SavedLevel(const std::string& data) {
    const auto rows = SqliteDatabase(data + "/prefs.db").Run("SELECT value FROM prefs WHERE key = 'GamePref'");
    std::smatch found;
    const std::string text = rows.empty() ? "" : std::get<std::string>(rows[0][0]);
    return std::regex_search(text, found, std::regex(R"("LevelIndex":(\d+))")) ? std::stoi(found[1]) : -1;
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// What happens in one folder, watched from before a run starts so that nothing it does there is missed.
class FolderWatch {
public:
    FolderWatch(const std::string& folder, uint32_t events) : watch(inotify_init1(IN_CLOEXEC)) {
        isWatching = watch >= 0 && inotify_add_watch(watch, folder.c_str(), events) >= 0;
    }
    ~FolderWatch() { close(watch); }

    bool IsWatching() const { return isWatching; }
    // Whether the run did one of the events to `name` before it ended or the bound passed.
    bool AwaitName(const std::string& name, ProgramRun& run) const {
        const auto deadline = std::chrono::steady_clock::now() + Bound;
        while (!run.HasEnded() && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, 50) <= 0) continue;
            alignas(inotify_event) char events[4096];
            const ssize_t length = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && event->name == name) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int watch;
    bool isWatching = false;
};

void Fill(const std::string& path, size_t bytes) { ASSERT_TRUE(Files::Write(path, std::string(bytes, 'x') + "\n")); }

// A player who has won level 1, with the rasters of the home screen kept, and an outside folder beside.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // Ordinary users reach the folders below.
        fs::permissions(root.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const std::string data = Template();
        for (const auto& arguments : {AutoplayOneLevel(data), DrawnStart(data)}) {
            const ProgramRun::Outcome outcome = Run(arguments, root.Path() + "/template.out");
            ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        }
        ASSERT_EQ(SavedLevel(data), 1);
    }

    std::string Template() const { return root.Path() + "/template"; }

    // A copy of the template as the folder `name`, with the outside folder beside it, which holds a file and a folder
    // with the names that the game gives to what its cache holds.
    std::string Prepare(const std::string& name) const {
        const std::string folder = root.Path() + "/" + name;
        Files::Write(folder + "/outside/file", "the player's own");
        for (const char* inside :
             {"inside", "catalog.json", "bundles/kitchen/room.json", "rasters/key", "kitchen/room.json"})
            Files::Write(folder + "/outside/folder/" + inside, "the player's own too");
        fs::copy(Template(), folder + "/data", fs::copy_options::recursive);
        return folder;
    }

    ProgramRun::Outcome Run(const std::vector<std::string>& arguments, const std::string& output,
                            const ProgramForUser* forUser = nullptr) const {
        ProgramRun run(
            forUser ? forUser->Options(arguments, output)
                    : ProgramRun::Options{.program = TALVOREN_PROGRAM, .arguments = arguments, .output = output});
        return run.Wait(Bound);
    }

    TempFolder root;
};

// Where the wrong thing stands, relative to the data folder ("{pid}" is the run's), and how the run plays.
struct Row {
    std::string name;
    Thing thing;
    bool isDrawn = false;
    std::function<void(const std::string& data)> setUp = {};  // more than the wrong thing
    bool isNewPlayer = false;                                 // the wrong thing stands where the progress was
    std::string keptAs = {};                                  // where the wrong thing is after the run; "<name>.aside"
    bool isCopied = false;  // the name takes a copy of its own in the file's place, and nothing is set aside
};

constexpr const char* FolderNames[] = {"cache", "cache/bundles", "cache/bundles/kitchen", "cache/rasters"};

// The wrong thing at `name` in the data folder; a link leads to the outside folder where a folder belongs, else to the
// outside file. The store that the player's progress is in gets a second name outside instead.
void Plant(const std::string& folder, const std::string& name, Thing thing) {
    const std::string path = folder + "/data/" + name;
    if (thing == Thing::SecondName && name == "prefs.db") return fs::create_hard_link(path, folder + "/outside/store");
    fs::remove_all(path);
    fs::create_directories(fs::path(path).parent_path());
    switch (thing) {
        case Thing::Link: {
            const bool isFolderName = std::ranges::find(FolderNames, name) != std::end(FolderNames);
            fs::create_symlink(folder + (isFolderName ? "/outside/folder" : "/outside/file"), path);
            break;
        }
        case Thing::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; break;
        case Thing::Folder: Files::Write(path + "/inside", "in a folder where a file belongs"); break;
        case Thing::File: Files::Write(path, "a file where a folder belongs"); break;
        case Thing::SecondName: fs::create_hard_link(folder + "/outside/file", path); break;
    }
}

std::string RasterKeyOf(const std::string& data) {
    for (const fs::directory_entry& entry : fs::directory_iterator(data + "/cache/rasters")) {
        return entry.path().filename();
    }
    return "";
}

}  // namespace

TEST_F(DataFolderTest, NothingInPlaceOfTheGamesFilesIsFollowedOpenedOrLostAndEveryRunPlays) {
    const std::string rasterKey = RasterKeyOf(Template());
    ASSERT_FALSE(rasterKey.empty());
    std::vector<Row> rows;
    const auto fullLog = [](const std::string& data) { Fill(data + "/talvoren.log", 1 << 20); };
    const auto fullEvents = [](const std::string& data) { Fill(data + "/events.jsonl", 8 << 20); };
    const auto damagedStore = [](const std::string& data) { Files::Write(data + "/prefs.db", std::string(5000, 'x')); };
    for (const Thing thing : {Thing::Link, Thing::Fifo, Thing::Folder}) {
        for (const char* name : {"prefs.db-wal", "prefs.db-shm", "prefs.db-journal", "talvoren.log", "events.jsonl",
                                 "screenshot.png", "screenshot.png.part{pid}", "cache/catalog.json",
                                 "cache/bundles/kitchen/room.json", "cache/bundles/kitchen/room.json.part{pid}"}) {
            rows.push_back({name, thing});
        }
        rows.push_back({"prefs.db", thing, false, {}, true});
        rows.push_back({"talvoren.log.1", thing, false, fullLog});
        rows.push_back({"events.1.jsonl", thing, false, fullEvents});
        rows.push_back({"cache/rasters/" + rasterKey, thing, true});
        rows.push_back({"cache/rasters/" + rasterKey + ".part{pid}", thing, true});
        // A damaged store is set aside under the first free name.
        rows.push_back({"prefs.db.unreadable", thing, false, damagedStore, true, "prefs.db.unreadable"});
    }
    for (const Thing thing : {Thing::Link, Thing::Fifo, Thing::File}) {
        for (const std::string name : FolderNames) rows.push_back({name, thing, name == "cache/rasters"});
    }
    // What is appended to is set aside; the store's files are written in place by the database, which gets copies.
    for (const char* name : {"talvoren.log", "events.jsonl"}) rows.push_back({name, Thing::SecondName});
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm", "prefs.db-journal"})
        rows.push_back({.name = name, .thing = Thing::SecondName, .isCopied = true});

    struct Running {
        const Row& row;
        std::string folder, name, outside;
        std::unique_ptr<ProgramRun> run;
    };
    for (size_t first = 0; first < rows.size(); first += RunsAtOnce) {
        std::list<Running> batch;
        for (size_t i = first; i < std::min(rows.size(), first + RunsAtOnce); ++i) {
            Running& each = batch.emplace_back(Running{rows[i], Prepare("row" + std::to_string(i))});
            const std::string data = each.folder + "/data";
            each.run = std::make_unique<ProgramRun>(
                ProgramRun::Options{.program = TALVOREN_PROGRAM,
                                    .arguments = each.row.isDrawn ? DrawnStart(data) : AutoplayOneLevel(data),
                                    .output = each.folder + "/out"});
            each.name = std::regex_replace(each.row.name, std::regex("\\{pid\\}"), std::to_string(each.run->Pid()));
            if (each.row.setUp) each.row.setUp(data);
            Plant(each.folder, each.name, each.row.thing);
            each.outside = TreeDigest(each.folder + "/outside");
            each.run->Go();
        }
        for (Running& each : batch) {
            SCOPED_TRACE(Format("{0} at {1}; the folder is {2}", NameOf(each.row.thing), each.name, each.folder));
            const std::string data = each.folder + "/data";
            const ProgramRun::Outcome outcome = each.run->Wait(Bound);
            ASSERT_FALSE(outcome.isKilled) << "the run did not end";
            EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
            if (!each.row.isDrawn) {
                EXPECT_THAT(outcome.output, HasSubstr("Levels won:      1 of 1"));
            }
            EXPECT_EQ(TreeDigest(each.folder + "/outside"), each.outside) << "the outside folder changed";
            const std::string keptAs = each.row.keptAs.empty() ? each.name + ".aside" : each.row.keptAs;
            if (each.row.isCopied) {
                EXPECT_FALSE(TypeAt(data + "/" + keptAs)) << "kept as " << keptAs;
            } else {
                EXPECT_EQ(TypeAt(data + "/" + keptAs), TypeOf(each.row.thing)) << "not kept as " << keptAs;
            }
            const int level = each.row.isDrawn ? 1 : 2;
            EXPECT_EQ(SavedLevel(data), each.row.isNewPlayer ? level - 1 : level);
        }
    }
}

TEST_F(DataFolderTest, ResetRemovesALinkAsALinkAndKeepsWhatWasSetAside) {
    const char* kept[] = {"prefs.db.unreadable", "events.jsonl.aside", "talvoren.log.unreadable2"};
    for (const char* name : {"cache", "cache/bundles", "cache/rasters"}) {
        SCOPED_TRACE(Format("a link at {0}", name));
        const std::string folder = Prepare(Format("reset-{0}", fs::path(name).filename().string()));
        const std::string data = folder + "/data";
        Plant(folder, name, Thing::Link);
        for (const char* each : kept) Files::Write(data + "/" + each, each);
        const std::string outside = TreeDigest(folder + "/outside");

        const ProgramRun::Outcome outcome =
            Run({"--headless", "--reset", "--frames", "5", "--data-dir", data}, folder + "/out");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_EQ(TreeDigest(folder + "/outside"), outside);
        EXPECT_NE(TypeAt(data + "/" + name), fs::file_type::symlink);
        for (const char* each : kept) EXPECT_EQ(Files::Read(data + "/" + each), each);
        EXPECT_EQ(SavedLevel(data), 0) << "the player was not new";
    }
}

TEST_F(DataFolderTest, TheGameMakesTheDataFolderForItsUserAloneAndItsParentsAsUsual) {
    const std::string data = root.Path() + "/new/parent/data";
    const ProgramRun::Outcome outcome = Run({"--headless", "--frames", "5", "--data-dir", data}, root.Path() + "/out");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(static_cast<mode_t>(fs::status(root.Path() + "/new/parent").permissions()), 0777 & ~mask);
}

// What another program did to the store between two runs, as an ordinary user, whom a mode cannot be told to let
// through. A store with more than the game's table is copied into a clean one and the run saves; one that may not be
// written is read, and one that may not be read is left alone: then the run plays on, says once that it saves nothing,
// and fails.
TEST_F(DataFolderTest, AStoreThatAnotherProgramChangedOrPutOutOfReachLosesNothing) {
    struct Case {
        std::string name;
        std::function<void(const std::string& data)> spoil;
        std::string line;  // said once
        bool isSaved;
        bool isRead;  // the run plays on from the stored progress
        bool isAutoplay = true;
    };
    const auto changeTheStore = [](std::vector<const char*> statements) {
        return [statements](const std::string& data) {
            SqliteDatabase store(data + "/prefs.db");
            for (const char* sql : statements) store.Run(sql);
        };
    };
    const auto unreadableStore = [](const std::string& data) { fs::permissions(data + "/prefs.db", fs::perms::none); };
    const auto readOnly =
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::others_read;
    const std::string table = "besides the game's own table";
    const Case cases[] = {
        {"a trigger that empties the store before each save",
         changeTheStore({"CREATE TRIGGER wipe BEFORE INSERT ON prefs BEGIN DELETE FROM prefs; END"}), table, true,
         true},
        {"a trigger that empties the store after each save",
         changeTheStore({"CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"}), table, true, true},
        // Kept aside whole, and the run plays as a new player on a new store.
        {"a view in the table's place whose query never ends",
         changeTheStore({"DROP TABLE prefs",
                         "CREATE VIEW prefs(key, value) AS WITH RECURSIVE c(x) AS (SELECT 1 UNION "
                         "ALL SELECT x + 1 FROM c) SELECT x, x FROM c WHERE x < 0"}),
         "asks more of the database than the game's store could", true, false},
        {"a store of mode 000", unreadableStore, "cannot be read", false, false},
        {"a store of mode 000, for some frames", unreadableStore, "cannot be read", false, false, false},
        {"a folder that cannot be written", [&](const std::string& data) { fs::permissions(data, readOnly); },
         "may not be written", false, true},
        {"a store that may only be read",
         [](const std::string& data) { fs::permissions(data + "/prefs.db", fs::perms::owner_read); },
         "may not be written", false, true},
    };
    const std::optional<uid_t> user = geteuid() == 0 ? std::optional(OrdinaryUser) : std::nullopt;
    std::optional<ProgramForUser> program;
    if (user) program.emplace(TALVOREN_PROGRAM, *user);
    if (program && !program->Enters(root.Path()))
        GTEST_SKIP() << "an ordinary user may not enter the temporary folder " << root.Path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = Prepare("store-" + std::to_string(&c - cases));
        const std::string data = folder + "/data";
        c.spoil(data);
        if (user) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
                ASSERT_EQ(lchown(entry.path().c_str(), *user, *user), 0);
        }
        const std::string stored = Files::Read(data + "/prefs.db").value_or("");
        const fs::perms mode = fs::status(data + "/prefs.db").permissions();

        const std::vector<std::string> arguments =
            c.isAutoplay ? AutoplayOneLevel(data)
                         : std::vector<std::string>{"--headless", "--frames", "60", "--data-dir", data};
        const ProgramRun::Outcome outcome = Run(arguments, folder + "/out", program ? &*program : nullptr);
        if (outcome.exitCode == ProgramRun::CannotBecomeUser)
            GTEST_SKIP() << "the tests cannot become an ordinary user";
        if (outcome.exitCode == ProgramRun::CannotBind)
            GTEST_SKIP() << "the tests cannot show an ordinary user its copy of the program in place of the build";
        EXPECT_EQ(outcome.exitCode, c.isSaved ? 0 : 1) << outcome.output;
        if (c.isAutoplay) {
            // Level 1 gives 20 coins; a run that read the store has them already.
            EXPECT_EQ(CountOf(outcome.output, "coins 20,"), c.isRead ? 0 : 1) << outcome.output;
            // No save of the run could write the store.
            EXPECT_EQ(CountOf(outcome.output, "Progress:        NOT SAVED, the progress of this run is lost"),
                      c.isSaved ? 0 : 1);
        }
        if (c.isSaved) {
            EXPECT_EQ(SavedLevel(data), c.isRead ? 2 : 1);
            if (!c.isRead) {
                EXPECT_EQ(Files::Read(data + "/prefs.db.aside").value_or(""), stored);
            }
        } else {
            EXPECT_THAT(outcome.output, HasSubstr("talvoren: the progress could not be saved"));
            EXPECT_EQ(Files::Read(data + "/prefs.db").value_or(""), stored) << "the store changed";
            EXPECT_EQ(fs::status(data + "/prefs.db").permissions(), mode);
            EXPECT_FALSE(TypeAt(data + "/prefs.db.unreadable"));
        }
        const std::string log = Files::Read(data + "/talvoren.log").value_or("");
        EXPECT_EQ(CountOf(log, c.line), 1) << log;
        EXPECT_EQ(CountOf(log, "Cannot save"), 0) << log;
        // So that the folder can be removed by a user who is not root.
        fs::permissions(data, fs::perms::owner_all);
        fs::permissions(data + "/prefs.db", fs::perms::owner_read | fs::perms::owner_write);
    }
}

// A download killed while it writes a large file leaves its draft; the next start removes it, and every draft of a
// run that is gone, and nothing that is not the game's.
TEST_F(DataFolderTest, TheNextStartRemovesTheDraftsThatAKilledRunLeft) {
    const std::string folder = Prepare("drafts");
    const std::string data = folder + "/data", remote = folder + "/remote";
    fs::copy(DefaultContentFolder() + "/remote", remote, fs::copy_options::recursive);
    const std::string large(32 << 20, 'x');
    ContentCatalog catalog;
    ASSERT_TRUE(Records::ReadFile(remote + "/catalog.json", catalog));
    for (ContentBundle& bundle : catalog.Bundles) {
        for (BundleFile& file : bundle.Files) {
            if (bundle.Name == "kitchen" && file.Name == "room.json")
                file = {file.Name, int(large.size()), Sha256Hex(large)};
        }
    }
    ASSERT_TRUE(Files::Write(remote + "/catalog.json", Records::ToJson(catalog)));
    ASSERT_TRUE(Files::Write(remote + "/kitchen/room.json", large));
    const std::string kitchen = data + "/cache/bundles/kitchen";
    fs::create_directories(kitchen);

    // Drafts of runs that are gone, of a process that is no run of the game, and a file of somebody else's.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string stale[] = {Format("screenshot.png.part{0}", gone), Format("cache/rasters/key.part{0}", gone),
                                 Format("cache/catalog.json.part{0}", getpid()), "prefs.db.part0"};
    for (const std::string& name : stale) Files::Write(data + "/" + name, "half");
    Files::Write(data + "/holiday.png.part1", "not the game's");

    ProgramRun download({.program = TALVOREN_PROGRAM,
                         .arguments = {"--headless", "--autoplay", "--levels", "1", "--set", "content.remote=" + remote,
                                       "--data-dir", data},
                         .output = folder + "/out"});
    const std::string draft = Format("room.json.part{0}", download.Pid());
    const FolderWatch watch(kitchen, IN_CREATE);
    ASSERT_TRUE(watch.IsWatching());
    download.Go();
    const bool isCaught = watch.AwaitName(draft, download);
    if (isCaught) download.Kill();
    const ProgramRun::Outcome killed = download.Wait(Bound);
    ASSERT_TRUE(isCaught) << "the download was not caught writing: " << killed.output;
    ASSERT_TRUE(TypeAt(kitchen + "/" + draft)) << "the kill left no draft";

    const ProgramRun::Outcome next = Run({"--headless", "--frames", "5", "--data-dir", data}, folder + "/next.out");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_FALSE(TypeAt(kitchen + "/" + draft));
    for (const std::string& name : stale) EXPECT_FALSE(TypeAt(data + "/" + name)) << name;
    EXPECT_TRUE(TypeAt(data + "/holiday.png.part1"));
}

// Two runs on one folder would each overwrite what the other saved, and --reset would take the store from under the
// first: a run that finds the folder held, as the test holds it here, leaves it as it is.
TEST_F(DataFolderTest, ARunOnAFolderThatAnotherRunHoldsChangesNothingInItAndSaysWhy) {
    const std::string folder = Prepare("held"), data = folder + "/data";
    const std::optional<OwnFolder> held = OwnFolder::Open(data);
    ASSERT_TRUE(held);
    ASSERT_EQ(held->TryLock(), OwnFolder::Lock::Held);
    const std::string tree = TreeDigest(data);
    const std::vector<std::string> reset = {"--headless", "--reset", "--frames", "5", "--data-dir", data};
    for (const std::vector<std::string>& arguments : {AutoplayOneLevel(data), reset}) {
        SCOPED_TRACE(arguments[1]);
        const ProgramRun::Outcome outcome = Run(arguments, folder + "/out");
        EXPECT_EQ(outcome.exitCode, 1);
        // The leak check may add its summary below.
        EXPECT_THAT(outcome.output, StartsWith(Format("talvoren: another run of the game is using the data folder "
                                                      "{0}; this one leaves it as it is\n",
                                                      data)));
        EXPECT_THAT(outcome.output, Not(ContainsRegex(R"(\[(info|warning|error)\])")));
        EXPECT_EQ(TreeDigest(data), tree);
    }
}

// Saves that reach no store are no saves: the run must not report its progress kept.
TEST_F(DataFolderTest, AFolderRemovedWhileTheGamePlaysEndsTheRunNotSaved) {
    const std::string folder = Prepare("removed"), data = folder + "/data";
    const FolderWatch watch(data, IN_OPEN);
    ASSERT_TRUE(watch.IsWatching());
    ProgramRun run({.program = TALVOREN_PROGRAM, .arguments = AutoplayOneLevel(data), .output = folder + "/out"});
    run.Go();
    // Once the store is open: before, the run would only make a new folder and play in it.
    ASSERT_TRUE(watch.AwaitName("prefs.db", run)) << "the run ended before it opened the store";
    ASSERT_EQ(rename(data.c_str(), (folder + "/gone").c_str()), 0);
    std::error_code error;
    for (int tries = 0; tries < 100 && fs::exists(folder + "/gone"); ++tries) fs::remove_all(folder + "/gone", error);

    const ProgramRun::Outcome outcome = run.Wait(Bound);
    ASSERT_FALSE(outcome.isKilled);
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Progress:        NOT SAVED"));
    EXPECT_THAT(outcome.output, HasSubstr("talvoren: the progress could not be saved"));
}

// The reset removes the old log, so what it says of what stays can be kept only in the new one.
TEST_F(DataFolderTest, WhatTheResetSaysIsKeptInTheNewLog) {
    const std::string folder = Prepare("reset-lines"), data = folder + "/data";
    std::string deep = data + "/cache/bundles";
    for (int step = 0; step < 20; ++step) deep += "/deeper";
    ASSERT_TRUE(Files::Write(deep + "/room.json", "{}"));

    const ProgramRun::Outcome outcome =
        Run({"--headless", "--reset", "--frames", "5", "--data-dir", data}, folder + "/out");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const std::string line = "Cannot remove " + data + "/cache/bundles";
    EXPECT_THAT(outcome.output, HasSubstr(line));
    EXPECT_EQ(CountOf(Files::Read(data + "/talvoren.log").value_or(""), line), 1);
}

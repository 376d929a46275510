/*
 * Checks that saved preferences survive restarts, damage, locks, kills and what other programs do
 * to the file, using real SQLite databases in temporary folders. Restart ends one run and begins
 * the next, so a value read after it comes from the file. The later tests go below Prefs to
 * PreferenceStore, and use SqliteDatabase as the other program that locks, alters or inspects the
 * same file. Where a process has to die, a forked child does the writing and the parent examines
 * what is left. Inner blocks close one connection before the next step needs the file.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/random.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Long enough to span many pages of the database.
std::string TextOfSave(int save) { return std::string(40'000, static_cast<char>('a' + save % 26)); }

[[noreturn]] void SaveUntilKilled(const std::string& path, int readyPipe) {
    PreferenceStore store(path);
    // The store must already hold "first", as the result is used without a check. Counting on from
    // it makes the numbers grow from one child to the next, and giving all three records the same
    // number makes a half-written save show as a mismatch.
    for (int save = std::get<std::int64_t>(*store.Find("first")) + 1;; ++save) {
        store.Set("first", save);
        store.Set("middle", TextOfSave(save));
        store.Set("third", save);
        store.Save();
        // Closing the pipe after the first save tells the parent that a whole save is in the file.
        // The exchange leaves -1 behind, so later rounds do not close it again.
        if (readyPipe >= 0) close(std::exchange(readyPipe, -1));
    }
}

void KillASaverAfter(const std::string& path, int microseconds) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(path, ready[1]);

    // The parent must give up its own writing end first, or the read below would never see the end
    // of the pipe.
    close(ready[1]);
    char unused;
    // Returns 0 once the child has closed its end, so the random delay starts after at least one
    // complete save.
    EXPECT_EQ(read(ready[0], &unused, 1), 0);
    close(ready[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    // Waits until the child is really gone, and its file locks with it, before the caller opens
    // the store.
    waitpid(child, nullptr, 0);
}

}  // namespace

TEST(Prefs, OnlyWhatWasSavedOutlastsTheRun) {
    TestWorld world;
    // A key full of SQL must be stored as plain data; pasted into a statement, it would drop the
    // table.
    const std::string oddKey = "'); DROP TABLE prefs; --";
    Prefs::SetInt("number", -5);
    Prefs::SetString(oddKey, "12");
    Prefs::SetInt("deleted", 1);
    Prefs::Save();
    Prefs::DeleteKey("deleted");
    Prefs::Save();
    // Set after the last save: this run sees 6, the next one sees -5 again.
    Prefs::SetInt("number", 6);
    EXPECT_EQ(Prefs::GetInt("number"), 6);

    world.Restart();
    EXPECT_EQ(Prefs::GetInt("number"), -5);
    EXPECT_EQ(Prefs::GetString(oddKey), "12");
    // The value was saved as the text "12", and a text is not turned into a number, so the default
    // comes back.
    EXPECT_EQ(Prefs::GetInt(oddKey, 99), 99);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
}

TEST(Prefs, AFileThatIsNoDatabaseIsKeptAsideAndReplaced) {
    TestWorld world;
    const std::string rubbish(5000, 'x');
    Files::Write(Prefs::FilePath(), rubbish);
    Prefs::SetInt("coins", 3);
    Prefs::Save();
    EXPECT_THAT(world.Logs().Warnings(), ElementsAre(HasSubstr("prefs.db.unreadable")));
    EXPECT_EQ(Files::Read(Prefs::FilePath() + ".unreadable"), rubbish);

    world.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST(Prefs, AnEmptyFileIsANewPlayerWithALineSayingSo) {
    TestWorld world;
    Files::Write(Prefs::FilePath(), "");
    world.Restart();
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_THAT(world.Logs().Warnings(), ElementsAre(HasSubstr("prefs.db is empty; the game starts as a new player")));
    Prefs::SetInt("coins", 3);
    Prefs::Save();

    // Forgets the warning about the empty file, so the check below sees only what the next run
    // logs.
    world.Logs().Clear();
    world.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_THAT(world.Logs().Warnings(), testing::IsEmpty());
}

TEST(Prefs, ASaveThatFindsTheFileLockedIsMadeUpByTheNext) {
    TestWorld world;
    Prefs::SetInt("coins", 3);
    // Runs the save inside a transaction that a second connection holds on the same file, so it
    // finds the database locked. The value stays in memory, and the next save writes it.
    SqliteDatabase(Prefs::FilePath()).Transact(Prefs::Save);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("locked")));
    EXPECT_FALSE(Prefs::HasSaved());

    Prefs::Save();
    EXPECT_TRUE(Prefs::HasSaved());
    world.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_FALSE(Prefs::HasSaved()) << "in the new run";
}

TEST(Prefs, DamageThatOnlyASaveFindsCostsNothing) {
    TestWorld world;
    Prefs::SetInt("level", 7);
    Prefs::Save();
    world.Restart();
    // The last page is the index of the keys, which reading the table does not touch.
    std::string bytes = Files::Read(Prefs::FilePath()).value();
    // Asks the file for its own page size, so that exactly the last page is overwritten.
    const int pageSize = std::get<std::int64_t>(SqliteDatabase(Prefs::FilePath()).Run("PRAGMA page_size")[0][0]);
    std::fill(bytes.end() - pageSize, bytes.end(), 'x');
    Files::Write(Prefs::FilePath(), bytes);

    Prefs::SetInt("coins", 3);
    Prefs::Save();
    // The save has to update the index and so meets the damage. The level was already read from
    // the sound table, which lets both values go into the new file.
    EXPECT_THAT(world.Logs().Warnings(), ElementsAre(HasSubstr("prefs.db.unreadable")));

    world.Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST(Prefs, ARunThatFoundTheFileLockedSavesLaterButNeverOverUnreadProgress) {
    for (const bool hasProgress : {false, true}) {
        TestWorld world;
        if (hasProgress) Prefs::SetInt("coins", 500);
        Prefs::Save();
        world.Restart();
        {
            SqliteDatabase otherProgram(Prefs::FilePath());
            // In write-ahead mode an exclusive transaction alone still lets others read; this
            // locking mode shuts them out as well.
            otherProgram.Run("PRAGMA locking_mode = EXCLUSIVE");
            otherProgram.Run("BEGIN EXCLUSIVE");
            // The first use of Prefs in this run, so the store is read here, while the other
            // connection holds the lock. The end of the block lets go of it.
            Prefs::SetInt("coins", 3);
        }
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("locked")));
        world.Logs().Clear();

        Prefs::Save();
        // With progress in the file the save is refused with an error, since it would put 3 over
        // the 500 that this run never read. Without any, the 3 is simply saved.
        EXPECT_EQ(world.Logs().Errors().size(), hasProgress ? 1u : 0u);
        world.Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), hasProgress ? 500 : 3);
    }
}

TEST(Prefs, AKillAtAnyMomentLeavesOneWholeSave) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/prefs.db";
    int lastSave = 0;
    {
        // Writes the "first" that the children count on from. The block closes the store before
        // the first fork, because an open SQLite connection must not be carried into a child
        // process.
        PreferenceStore store(path);
        store.Set("first", lastSave);
        store.Save();
    }
    // A fixed seed draws the same delays in every run; where in a save they strike still depends
    // on the machine.
    RandomGenerator moments(1);
    for (int kill = 0; kill < 50; ++kill) {
        KillASaverAfter(path, moments.Range(0, 10'000));

        const PreferenceStore store(path);
        ASSERT_THAT(SqliteDatabase(path).Run("PRAGMA integrity_check"), ElementsAre(SqliteDatabase::Row{"ok"}));
        ASSERT_TRUE(store.Find("first") && store.Find("middle") && store.Find("third"));
        const int save = std::get<std::int64_t>(*store.Find("first"));
        // Each child completes at least one save before it is killed, so the number must have
        // grown since the last round. The exchange keeps the new one for the next comparison.
        ASSERT_GT(save, std::exchange(lastSave, save));
        ASSERT_EQ(std::get<std::int64_t>(*store.Find("third")), save);
        // Compared inside ASSERT_TRUE, so that a failure does not print two texts of 40,000
        // characters.
        ASSERT_TRUE(std::get<std::string>(*store.Find("middle")) == TextOfSave(save));
    }
}

// A store that holds a trigger is copied into a clean one when it is opened; a kill at any moment of that leaves the
// old store or the clean one in place, readable and holding every record.
TEST(Prefs, AKillWhileAStoreIsCopiedIntoACleanOneLeavesOneThatHoldsTheRecords) {
    constexpr int Records = 100;
    const TempFolder folder;
    const std::string path = folder.Path() + "/prefs.db";
    const auto makeStore = [&] {
        // Starts from an empty folder, so no log or set-aside file of an earlier round can take
        // part in the next.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        PreferenceStore store(path);
        for (int i = 0; i < Records; ++i) store.Set("key" + std::to_string(i), TextOfSave(i));
        store.Save();
        // Added by a second connection after the records are saved, since the trigger empties the
        // table before each insert.
        SqliteDatabase(path).Run("CREATE TRIGGER wipe BEFORE INSERT ON prefs BEGIN DELETE FROM prefs; END");
    };
    const auto copy = [&] {
        const pid_t child = fork();
        if (child == 0) {
            // Opening the store is enough to start the copy. The child then leaves through _exit,
            // which runs none of the destructors and exit handlers it inherited from the test
            // process.
            const PreferenceStore store(path);
            _exit(0);
        }
        return child;
    };
    makeStore();
    // Times one undisturbed copy; the kills below are spread over that span, from its very start
    // to about its end.
    const auto start = std::chrono::steady_clock::now();
    waitpid(copy(), nullptr, 0);
    const auto takes = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_THAT(SqliteDatabase(path).Run("SELECT name FROM sqlite_master WHERE type = 'trigger'"), testing::IsEmpty());

    RandomGenerator moments(2);
    int cleanOnes = 0;
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        makeStore();
        const pid_t child = copy();
        usleep(moments.Range(0, static_cast<int>(takes.count())));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // Opened as a bare database, because a PreferenceStore would make the clean copy itself
        // and hide what the kill left behind.
        SqliteDatabase store(path);
        ASSERT_THAT(store.Run("PRAGMA integrity_check"), ElementsAre(SqliteDatabase::Row{"ok"}));
        const auto rows = store.Run("SELECT key, value FROM prefs");
        ASSERT_EQ(rows.size(), static_cast<size_t>(Records));
        for (const auto& row : rows) {
            // The number after "key" tells which text belongs to the row: "key42" needs letter 42
            // % 26 = 16, a 'q'.
            EXPECT_EQ(std::get<std::string>(row[1]), TextOfSave(std::stoi(std::get<std::string>(row[0]).substr(3))));
        }
        // Adds 1 when the trigger is gone, that is, when the clean store was already in place. The
        // count is printed and not checked, as it depends on timing.
        cleanOnes += store.Run("SELECT name FROM sqlite_master WHERE type = 'trigger'").empty();
    }
    std::printf("Of 30 kills, %d came after the clean store took the old one's place\n", cleanOnes);
}

// Rows that another program added: a save gives the row it writes a place at the end of the table, past all of them.
TEST(Prefs, ManyMoreRowsThanTheGameKeepsCostNoneOfItsProgress) {
    TestWorld world;
    Prefs::SetInt("coins", 1);
    Prefs::Save();
    SqliteDatabase otherProgram(Prefs::FilePath());
    otherProgram.Transact([&] {
        for (std::int64_t row = 0; row < 70'000; ++row)
            otherProgram.Run("INSERT INTO prefs(key, value) VALUES(?, ?)", {"junk" + std::to_string(row), row});
    });
    // The second round begins with the coins behind the 70,000 other rows, where the first save
    // put them, and must still find them there.
    for (const int coins : {2, 3}) {
        world.Restart();
        Prefs::SetInt("coins", coins);
        Prefs::Save();
        world.Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), coins);
    }
}

namespace {

void FillStore(const std::string& path, int rows, size_t bytesEach) {
    SqliteDatabase store(path);
    // Makes the table by hand with the name and columns that the store reads, so that opening it
    // as a PreferenceStore comes later, under the bounds of the case.
    store.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    store.Transact([&] {
        for (int row = 0; row < rows; ++row)
            store.Run("INSERT INTO prefs(key, value) VALUES(?, ?)",
                      {"key" + std::to_string(row), std::string(bytesEach, 'x')});
    });
}

}  // namespace

// What another program made of the store can ask the database for work or memory without end. A read beyond the
// bounds keeps nothing that it gave: the whole file is kept aside as it was, and the run plays on a new store.
TEST(Prefs, AStoreBeyondTheBoundsIsKeptAsideAsItWasAndNothingOfItIsWrittenBack) {
    // A view under the name of the table, so that reading the preferences runs the endless
    // recursion. It is not complete: each case adds the final SELECT that decides what the rows
    // look like.
    constexpr const char* EndlessView =
        "CREATE VIEW prefs(key, value) AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ";
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        SqliteDatabase::Bounds bounds;
    };
    // The first case allows 2 steps a row for 10,000 rows, and the second holds 100 * 10,000 =
    // 1,000,000 bytes against 100,000. The last gives no row at all, so only counting steps can
    // end it, and its empty bounds are the defaults.
    const Case cases[] = {
        {"rows that take more steps than allowed",
         [](const std::string& path) { FillStore(path, 10'000, 10); },
         {.Steps = 20'000}},
        {"rows that hold more bytes than allowed",
         [](const std::string& path) { FillStore(path, 100, 10'000); },
         {.Bytes = 100'000}},
        {"a view whose rows never end",
         [&](const std::string& path) {
             SqliteDatabase(path).Run((std::string(EndlessView) + "SELECT 'key' || x, x FROM c").c_str());
         },
         {.Steps = 1'000'000}},
        {"a view that never gives a row, within the usual bounds",
         [&](const std::string& path) {
             SqliteDatabase(path).Run((std::string(EndlessView) + "SELECT x, x FROM c WHERE x < 0").c_str());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const std::string path = folder.Path() + "/prefs.db";
        c.make(path);
        // Read before the store is opened, as the measure for the file that is kept aside.
        const std::string stored = Files::Read(path).value();
        {
            const CapturedLog log;
            PreferenceStore store(path, c.bounds);
            // The first three cases do hold a "key1", so finding none shows that rows read before
            // the bound was hit are dropped too.
            EXPECT_EQ(store.Find("key1"), nullptr);
            EXPECT_EQ(log.Count("asks more of the database than the game's store could"), 1);
            EXPECT_EQ(log.Count("kept as " + path + ".aside"), 1);
            store.Set("coins", 3);
            store.Save();
        }
        EXPECT_EQ(Files::Read(path + ".aside"), stored);
        const auto rows = SqliteDatabase(path).Run("SELECT key, value FROM prefs");
        EXPECT_THAT(rows, ElementsAre(SqliteDatabase::Row{"coins", std::int64_t{3}}));
    }
}

namespace {

// A run that saved and was killed before it closed the store: its last save lies in the write-ahead log alone.
void SaveAndDieWithTheLogOpen(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        PreferenceStore store(path);
        store.Set("coins", 40);
        store.Set("level", 7);
        store.Save();
        // Leaves without destroying the store. An orderly close of the last connection would move
        // the log into the database and delete the log and the shared memory, which the cases
        // below need.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

}  // namespace

// A second name of the store or of a file beside it may lie outside the folder. The other name keeps its bytes, and
// the store plays on with every record, from a copy of its own.
TEST(Prefs, AStoreWhoseFilesHaveOtherNamesIsNeverWrittenThrough) {
    struct Case {
        const char* name;
        // Each entry is a suffix to the path of the store, so the empty one means the store
        // itself.
        std::vector<std::string> linked;  // the files given a second name outside
        bool isForeign = false;
    };
    const Case cases[] = {
        {"the store", {""}},
        {"its log", {"-wal"}},
        {"its shared memory", {"-shm"}},
        {"all of them", {"", "-wal", "-shm"}},
        {"the store kept aside by a run that was killed before a clean one took its place", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder, outside;
        const std::string path = folder.Path() + "/prefs.db";
        SaveAndDieWithTheLogOpen(path);
        std::vector<std::pair<std::string, std::string>> others;  // each other name, and the bytes it held
        for (const std::string& suffix : c.linked) {
            const std::string other = outside.Path() + "/prefs.db" + suffix;
            ASSERT_EQ(link((path + suffix).c_str(), other.c_str()), 0) << suffix;
            // The bytes are noted before the store is opened, because opening it is the first
            // thing that could change them.
            others.emplace_back(other, Files::Read(other).value());
        }
        if (c.isForeign) {
            // As the clean copy leaves it just before the rename: everything in the file, and a second name kept.
            SqliteDatabase(path).Run("CREATE TRIGGER wipe BEFORE INSERT ON prefs BEGIN DELETE FROM prefs; END");
            ASSERT_EQ(link(path.c_str(), (path + ".aside").c_str()), 0);
            others.emplace_back(path + ".aside", Files::Read(path).value());
        }
        {
            const CapturedLog log;
            PreferenceStore store(path);
            ASSERT_TRUE(store.Find("coins"));
            EXPECT_EQ(std::get<std::int64_t>(*store.Find("coins")), 40);
            // One message covers the store and the files beside it, even when all three have other
            // names.
            EXPECT_EQ(log.Count("had other names"), 1);
            store.Set("coins", 45);
            store.Save();
        }
        for (const auto& [other, bytes] : others) EXPECT_EQ(Files::Read(other), bytes) << other;
        // Opened anew, so the values come from the files: 45 from the last save, and the 7 that at
        // first lay in the log alone.
        const PreferenceStore store(path);
        EXPECT_EQ(std::get<std::int64_t>(*store.Find("coins")), 45);
        EXPECT_EQ(std::get<std::int64_t>(*store.Find("level")), 7);
        EXPECT_EQ(std::filesystem::hard_link_count(path), 1u);
    }
}

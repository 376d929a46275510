#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "platform/content.h"
#include "platform/content/BundleCache.h"
#include "platform/content/CatalogSource.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/random.h"
#include "play/content/RoomData.h"
#include "shell/content/Assets.h"
#include "shell/content/DownloadAssetHandler.h"
#include "tests/app/kill/SaveReport.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/StoredRecords.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int Kills = 50;

// The child's log lines go to `log`, to be read when it fails.
pid_t StartChild(const std::string& data, const std::string& side, int seed, const std::string& log) {
    const pid_t child = fork();
    if (child == 0) {
        const std::string seedText = std::to_string(seed);
        if (!freopen(log.c_str(), "a", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(126);
        execl(TALVOREN_KILL_CHILD, TALVOREN_KILL_CHILD, data.c_str(), side.c_str(), seedText.c_str(), nullptr);
        _exit(127);
    }
    return child;
}

// Lets the child play for about that long, then kills it, unless it ended first. Whether it was killed.
bool KillAfter(pid_t child, int milliseconds) {
    // A failed fork gives -1, and a kill of -1 would reach every process.
    if (child <= 0) throw std::runtime_error("the child could not be started");
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (waitpid(child, nullptr, WNOHANG) == child) return false;
        usleep(10'000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return true;
}

SaveReport::Records InDatabase(const std::string& path) {
    const PreferenceStore store(path);
    SaveReport::Records records;
    ForEachStoredRecord([&]<class T>() {
        const auto* value = store.Find(T::FullName);
        const auto* text = value ? std::get_if<std::string>(value) : nullptr;
        records[T::FullName] = text ? std::optional(*text) : std::nullopt;
    });
    return records;
}

std::string LastLines(const std::string& path) {
    const std::string text = Files::Read(path).value_or("");
    size_t start = text.size();
    for (int lines = 0; lines < 6 && start > 0; ++lines) start = text.rfind('\n', start - 1);
    return text.substr(start == std::string::npos ? 0 : start);
}

std::vector<SqliteDatabase::Row> KeptAsideKeys(const std::string& path) {
    return SqliteDatabase(path).Run("SELECT key FROM prefs WHERE key LIKE '%.unreadable%'");
}

// What a start on the folder finds: the records read without an error, and the content it takes as present.
class NextStart {
public:
    explicit NextStart(const std::string& data) : world(EngineOptions{.dataFolder = data}) {
        SpawnClockManagers();
        SpawnContentManagers();
    }

    void ExpectRecordsReadCleanly() {
        ForEachStoredRecord([]<class T>() { T::Ins(); });
        EXPECT_THAT(world.Logs().Errors(), IsEmpty());
    }

    int LevelIndex() { return GamePref::Ins().LevelIndex; }

    // Every level counted as downloaded has all its files, and every level whose files are all here loads.
    // Counts the bundles still missing files, and those of them that a kill cut short.
    void ExpectContentWhole(std::set<std::string>& loaded, int& missingBundles, int& partial) {
        const ContentCatalog catalog = CatalogSource().Catalog();
        Assets& assets = *Assets::Ins();
        for (int level = 0; level < assets.LevelCount(); ++level) {
            const ContentReference& room = assets.GetLevelData(level)->RoomDataReference;
            const auto missing = BundleCache::FindMissing(catalog, room.RuntimeKey());
            ASSERT_TRUE(missing) << room.RuntimeKey();
            const std::string label = room.Guid.empty() ? room.RuntimeKey() : room.Guid;
            if (Prefs::HasKey(DownloadAssetHandler::KEY_DOWNLOAD_LEVEL + label)) {
                EXPECT_THAT(*missing, IsEmpty()) << "level " << level << " counts as downloaded";
            }
            const CatalogEntry* entry = catalog.FindEntry(room.RuntimeKey());
            missingBundles += !missing->empty();
            partial += !missing->empty() && std::ssize(*missing) < BundleCountOf(catalog, *entry);
            if (!missing->empty() || !loaded.insert(room.RuntimeKey()).second) continue;
            EXPECT_TRUE(RoomData::Load(*Content::PathOf(*entry))) << "level " << level;
        }
    }

private:
    static int BundleCountOf(const ContentCatalog& catalog, const CatalogEntry& entry) {
        const ContentBundle* bundle = catalog.FindBundle(entry.Bundle);
        return bundle ? static_cast<int>(bundle->Files.size()) : 0;
    }

    TestWorld world;
};

}  // namespace

// The whole game, killed at random moments on one data folder: each kill leaves one whole save, the last the child
// reported or the one it was making, and the next start plays on from it with all the content it counts as present.
TEST(KillTest, FiftyKillsOfThePlayingGameLeaveOneWholeSaveEachTime) {
    const TempFolder folder;
    const std::string data = folder.Path() + "/data";
    const std::string side = folder.Path() + "/saves";
    const std::string database = data + "/prefs.db";
    RandomGenerator moments(16);
    const std::string log = folder.Path() + "/child.log";
    std::set<std::string> loaded;
    int level = 0, insideSaves = 0, insideDownloads = 0, missingBundles = 1, ended = 0, beforeStore = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + "; the child's log is " + log);
        // Short runs while bundles remain, to cut downloads short; now and then a longer one, to win a level.
        const int milliseconds = kill % 5 == 4    ? moments.Range(4'000, 8'000)
                                 : missingBundles ? moments.Range(200, 1'500)
                                                  : moments.Range(200, 2'500);
        // A child that quits by itself has saved as a quit does; the same checks hold for that save.
        if (!KillAfter(StartChild(data, side, kill, log), milliseconds)) {
            ++ended;
            std::printf("The child ended by itself before kill %d; its last lines:\n%s", kill, LastLines(log).c_str());
        }

        const std::vector<SaveReport::Records> candidates = SaveReport::Candidates(side);
        // On a busy machine a kill may come before the game has made its store; then no save can have been made.
        if (!std::filesystem::exists(database)) {
            ASSERT_THAT(candidates, Contains(SaveReport::None())) << "a save was reported, but there is no store";
            ++beforeStore;
            continue;
        }
        ASSERT_THAT(SqliteDatabase(database).Run("PRAGMA integrity_check"), ElementsAre(SqliteDatabase::Row{"ok"}));
        ASSERT_THAT(candidates, Contains(InDatabase(database)));
        insideSaves += candidates.size() > 1;
        EXPECT_THAT(KeptAsideKeys(database), IsEmpty());

        NextStart next(data);
        next.ExpectRecordsReadCleanly();
        EXPECT_GE(next.LevelIndex(), level) << "a save was lost";
        level = next.LevelIndex();
        int partial = 0;
        missingBundles = 0;
        next.ExpectContentWhole(loaded, missingBundles, partial);
        insideDownloads += partial > 0;
        if (HasFailure()) return;
    }
    std::printf(
        "Levels won: %d; kills inside a save: %d, inside a download: %d, before the store: %d; rooms loaded: %zu; "
        "ended alone: %d\n",
        level, insideSaves, insideDownloads, beforeStore, loaded.size(), ended);
    EXPECT_GT(level, 0) << "the game never played on across the kills";
}

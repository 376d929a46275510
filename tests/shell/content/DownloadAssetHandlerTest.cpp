/*
 * Checks which levels are offered for download, how a download reports its progress and what is
 * remembered afterwards. The fixture serves a small content set from a local server and can start
 * a new run over the same content and stored marks. Tests pass references to the handler and step
 * the world until its callback comes. A level counts as done by its stored mark, which is separate
 * from the content cache.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "shell/content/Assets.h"
#include "shell/content/DownloadAssetHandler.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TinyContent.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto Room = TinyContent::Reference;

class DownloadAssetHandlerTest : public testing::Test {
protected:
    struct Report {
        int position;
        int total;
        float fraction;
        bool operator==(const Report&) const = default;
    };

    DownloadAssetHandlerTest() { StartRun(); }

    // Begins a new run with a fresh server, which also drops scripted replies. The address has to
    // be set before the managers are spawned, and the new handler needs its listener again.
    // Reports are not cleared, so they pile up over the runs of a test.
    void StartRun() {
        world.Restart();
        server.emplace(content.RemoteFolder());
        Settings::Set("content.remote", server->Url());
        SpawnContentManagers();
        Handler().OnDownloadProcress.Add([this](int position, int total, float fraction) {
            reports.push_back({position, total, fraction});
        });
    }

    static DownloadAssetHandler& Handler() { return *DownloadAssetHandler::Ins(); }

    // The count given to the callback; nothing when it is not called.
    std::optional<int> Download(std::vector<ContentReference> references) {
        std::optional<int> successes;
        Handler().DownLoadListLevel(std::move(references), [&](int count) { successes = count; });
        // The wait gives up after a while, which is how a callback that never comes turns into an
        // empty result.
        world.StepUntil([&] { return successes.has_value(); });
        return successes;
    }

    TinyContent content{22};
    TestWorld world{content.Options()};
    std::optional<LoopbackServer> server;
    std::vector<Report> reports;
};

}  // namespace

TEST_F(DownloadAssetHandlerTest, OffersWhatIsLeftOfTheLevelsPack) {
    // With 18 marked, level 17 is offered 17 and 19, up to the end of its pack. Level 18 itself is
    // offered nothing, although 19 is still missing.
    Handler().SetDowloadLevelComplete(Room(18).Guid);
    const std::pair<int, std::vector<ContentReference>> cases[] = {
        {0, {}}, {8, {Room(8), Room(9)}}, {17, {Room(17), Room(19)}}, {18, {}}, {20, {Room(20), Room(21)}}, {22, {}},
    };
    for (const auto& [levelIndex, offer] : cases) {
        EXPECT_EQ(Handler().GetAssetReferencesNeedDownload(levelIndex), offer) << levelIndex;
    }
}

TEST_F(DownloadAssetHandlerTest, ALevelThatFailsStaysUnmarkedAndTheOthersGoOn) {
    server->SetReply("/room2/a.svg", {.Status = 500});
    EXPECT_EQ(Download({Room(1), Room(2), Room(3)}), 2);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("Download failed."));
    EXPECT_TRUE(std::ranges::is_sorted(reports, {}, &Report::position));
    // Positions count from 0 and each level begins at fraction 0. Fractions in between depend on
    // how the data arrives, so only the fixed reports are required.
    EXPECT_THAT(reports, testing::IsSupersetOf<Report>({{0, 3, 0}, {0, 3, 1}, {1, 3, 0}, {2, 3, 0}, {2, 3, 1}}));
    // Level 2, at position 1, failed and must not report completion.
    EXPECT_THAT(reports, testing::Not(testing::Contains(Report{1, 3, 1})));

    StartRun();
    EXPECT_EQ(Prefs::GetInt("DownloadLevelguid1"), 1);
    // Levels 1 and 3 kept their marks over the restart, so only level 2 is fetched and the total
    // is 1. After that nothing is left and the callback is not called at all.
    EXPECT_EQ(Download({Room(1), Room(2), Room(3)}), 1);
    EXPECT_EQ(reports.back(), (Report{0, 1, 1}));
    EXPECT_EQ(Download({Room(1), Room(2), Room(3)}), std::nullopt);
}

TEST_F(DownloadAssetHandlerTest, ALevelAlreadyInTheCacheCountsAtOnce) {
    // Loading the room fills the cache without marking the level.
    ASSERT_TRUE(world.Await(Assets::Ins()->GetRoomData(1)));
    EXPECT_EQ(Download({Room(1)}), 1);
    EXPECT_THAT(reports, ElementsAre(Report{0, 1, 1}));
    EXPECT_EQ(world.Logs().Count("No remote bundles to download for 'room1/room'."), 1);
}

TEST_F(DownloadAssetHandlerTest, ALevelTheCatalogDoesNotKnowIsAFailure) {
    EXPECT_EQ(Download({Room(99)}), 0);
    EXPECT_TRUE(Handler().IsNeedDowloadLevel(Room(99)));
}

TEST_F(DownloadAssetHandlerTest, ALevelMarkedDoneIsStillPlayableAfterTheCacheIsCleared) {
    ASSERT_EQ(Download({Room(1)}), 1);
    // The mark outlives the cached files. The level is not offered again, and loading its room
    // fetches it from the server.
    Files::Remove(Content::CacheFolder());
    StartRun();
    EXPECT_THAT(Handler().GetAssetReferencesNeedDownload(1), IsEmpty());
    EXPECT_TRUE(world.Await(Assets::Ins()->GetRoomData(1)));
}

TEST_F(DownloadAssetHandlerTest, ADownloadWaitsForTheServersNewerCatalog) {
    // Stage 100 in place of 1 tells the new file from the old. The catalog is published after the
    // run began, so a download using the earlier one would bring the wrong stage.
    content.SetBundleFile(1, "room.json", TinyContent::RoomJson(100));
    content.PublishCatalog();
    ASSERT_EQ(Download({Room(1)}), 1);
    EXPECT_EQ(world.Await(Assets::Ins()->GetRoomData(1))->StageIndex, 100);
}

TEST_F(DownloadAssetHandlerTest, APackIsMarkedOnlyWhenItsLabelBroughtSomething) {
    content.Catalog.Entries[10].Labels = content.Catalog.Entries[11].Labels = {"Package_pack_1"};
    content.PublishCatalog();
    EXPECT_EQ(Handler().GetPackageName(0), std::nullopt);
    // Level 13 belongs to the pack whose label entries 10 and 11 carry. No entry carries the label
    // of level 20's pack: that download completes as well but leaves no mark.
    for (const auto& [levelIndex, isMarked] : {std::pair{13, true}, {20, false}}) {
        const std::string name = Handler().GetPackageName(levelIndex).value();
        bool isComplete = false;
        Handler().DownloadPackage(name, [&] { isComplete = true; });
        ASSERT_TRUE(world.StepUntil([&] { return isComplete; }));
        EXPECT_EQ(Handler().IsNeedDownPackLevel(name), !isMarked) << name;
    }
    // A size of 0 means that the bundle is already in the cache.
    EXPECT_EQ(world.Await(Content::GetDownloadSize(Room(11).Key)), 0);
}

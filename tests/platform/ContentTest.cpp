/*
 * Exercises the path of content from a catalog through download and checking into the cache and on
 * to loaded assets. The fixture publishes a tiny catalog, restarts the world on it and serves the
 * bundles from a local HTTP server. Tests usually change the catalog or the cache first, then
 * start a run and wait for each content task by stepping the world. The cache survives a restart,
 * while the record of failed requests does not.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/content.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TinyContent.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct TextAsset {
    std::string Text;

    static std::shared_ptr<const TextAsset> Load(const std::string& path) {
        // An unreadable file becomes an asset reading "missing", whereas a load that gives no
        // asset at all is reported as "failed", so tests can tell the two apart.
        return std::make_shared<TextAsset>(Files::Read(path).value_or("missing"));
    }
};

class ContentTest : public testing::Test {
protected:
    // A new run on the catalog as it now stands, with its bundles behind an HTTP server.
    void StartRun() {
        // The catalog must be in place before the restart, since the new run starts from it.
        content.ShipCatalog();
        world.Restart();
        // Each run gets a new server with no replies set and no requests recorded, so its address
        // has to be stored again.
        server.emplace(content.RemoteFolder());
        Settings::Set("content.remote", server->Url());
    }

    bool Download(std::function<void(float)> onProgress = nullptr) {
        return world.Await(Content::DownloadDependencies(room.Key, std::move(onProgress)));
    }
    std::optional<int64_t> SizeToDownload() { return world.Await(Content::GetDownloadSize(room.Key)); }
    std::string LoadText(const ContentReference& reference) {
        const auto asset = world.Await(Content::Load<TextAsset>(reference));
        return asset ? asset->Text : "failed";
    }
    std::string Cached(const std::string& file) const { return Content::CacheFolder() + "/bundles/room1/" + file; }

    const ContentReference room = TinyContent::Reference(1);
    // Declared before the world, whose construction needs this object's options.
    TinyContent content{2};
    TestWorld world{content.Options()};
    std::optional<LoopbackServer> server;
};

}  // namespace

TEST_F(ContentTest, DownloadsABundleWithRisingProgressAndThenNeedsNoServer) {
    const std::string large(100'000, 'x');
    content.SetBundleFile(1, "large.bin", large);
    StartRun();
    // Larger than the big file alone, because the bundle's other file counts as well.
    EXPECT_GT(SizeToDownload(), 100'000);

    std::vector<float> fractions;
    ASSERT_TRUE(Download([&](float fraction) { fractions.push_back(fraction); }));
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(fractions.front(), 0);
    // Some report must fall between 0.2 and 0.8, so jumping straight from 0 to 1 is not enough.
    EXPECT_THAT(fractions, testing::Contains(testing::FloatNear(0.5f, 0.3f)));
    EXPECT_EQ(Files::Read(Cached("large.bin")), large);

    // With the server gone, only the cache can answer the size query and the load.
    server.reset();
    EXPECT_EQ(SizeToDownload(), 0);
    EXPECT_EQ(LoadText(room), TinyContent::RoomJson(1));
}

TEST_F(ContentTest, AFileThatIsNotTheCatalogsNeverReachesTheCache) {
    // The first body is another room's text and fails on its hash, not its size. The redirect
    // leads to the very file that is wanted, yet is refused because it points to a file address.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{.Body = TinyContent::RoomJson(2)}, "hash"},
        {{.Body = "short"}, "size"},
        {{.Body = std::string(100'000, 'x')}, "longer"},
        {{.Status = 404}, "error"},
        {{.Status = 302, .Headers = {"Location: file://" + content.RemoteFolder() + "/room1/room.json"}},
         "redirect was refused: it pointed to file://" + content.RemoteFolder() + "/room1/room.json"},
    };
    for (const auto& [reply, reason] : cases) {
        // A fresh run for each case, because a file that has just failed is asked for again only
        // after a pause.
        StartRun();
        world.Logs().Clear();
        server->SetReply("/room1/room.json", reply);
        EXPECT_FALSE(Download()) << reason;
        EXPECT_THAT(world.Logs().Warnings(), ElementsAre(HasSubstr(reason)));
        EXPECT_FALSE(Files::Exists(Cached("room.json")));
    }
}

TEST_F(ContentTest, NamesThatLeadOutOfTheCacheAreRefusedBeforeAnyRequest) {
    const TempFolder outside;
    const std::pair<std::string, std::string> cases[] = {
        {"room1", "../../../evil"}, {"room1", outside.Path() + "/evil"}, {"room1", "a/../evil"}, {"..", "evil"},
        {outside.Path(), "evil"},
    };
    for (const auto& [bundle, file] : cases) {
        // The entry and the bundle are renamed together so that they still match, which leaves the
        // name itself as the only reason to refuse.
        content.Catalog.Entries[1].Bundle = content.Catalog.Bundles[0].Name = bundle;
        content.Catalog.Bundles[0].Files[0].Name = file;
        StartRun();
        EXPECT_FALSE(Download()) << bundle << " " << file;
        // An empty request list shows that the names are checked before anything is fetched.
        EXPECT_THAT(server->Requests(), IsEmpty());
    }
}

TEST_F(ContentTest, ALinkInTheCacheIsSetAsideAndTheBundleDownloadedInItsPlace) {
    const TempFolder outside;
    std::filesystem::create_directories(Content::CacheFolder() + "/bundles");
    // If the download followed this link, its files would land in the outside folder, which is
    // checked to be empty below.
    std::filesystem::create_directory_symlink(outside.Path(), Content::CacheFolder() + "/bundles/room1");
    StartRun();
    ASSERT_TRUE(Download());
    EXPECT_TRUE(std::filesystem::is_symlink(Content::CacheFolder() + "/bundles/room1.aside"));
    EXPECT_THAT(world.Logs().Warnings(), ElementsAre(HasSubstr("room1 is a link, not a folder")));
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
    EXPECT_EQ(LoadText(room), TinyContent::RoomJson(1));
}

TEST_F(ContentTest, AnEntryCannotNameAFileOutsideItsBundle) {
    content.Catalog.Entries[1].File = "../../../prefs.db";
    StartRun();
    // "failed" and not "missing" shows that the path was turned down before the asset type was
    // asked to read it.
    EXPECT_EQ(LoadText(room), "failed");
}

TEST_F(ContentTest, ALoadFetchesAgainJustWhatIsDamagedInTheCache) {
    StartRun();
    ASSERT_TRUE(Download());
    // The replacement is a proper room text, so only a comparison with the catalog can show that
    // it is wrong.
    Files::Write(Cached("room.json"), TinyContent::RoomJson(9));

    StartRun();
    EXPECT_EQ(LoadText(room), TinyContent::RoomJson(1));
    EXPECT_THAT(server->Requests(), ElementsAre("/room1/room.json"));
}

TEST_F(ContentTest, AnAssetIsSharedUnderEitherNameUntilItsRelease) {
    // A weak pointer keeps nothing alive, so from here on the asset lives only as long as the
    // content system holds it.
    const std::weak_ptr<const TextAsset> asset = world.Await(Content::Load<TextAsset>(room));
    ASSERT_FALSE(asset.expired());
    EXPECT_EQ(world.Await(Content::Load<TextAsset>(room.Guid)), asset.lock());

    Content::Release(room);
    world.Step();
    EXPECT_TRUE(asset.expired());
    EXPECT_EQ(LoadText({.Key = "unknown"}), "failed");
}

TEST_F(ContentTest, ACatalogUpdateReplacesBundlesForGoodButNotLocalContent) {
    EXPECT_THAT(world.Await(Content::CheckForCatalogUpdates()), IsEmpty());
    content.SetBundleFile(1, "room.json", "second edition");
    content.Catalog.Entries[0].File = "settings.json";
    // A second entry under the local asset's key, pointing to a bundle that does not exist.
    // Neither this nor the changed file name above may affect what the local key loads.
    content.Catalog.Entries.push_back({.Key = TinyContent::Reference(0).Key, .File = "room.json", .Bundle = "gone"});
    content.PublishCatalog();

    const std::vector<std::string> updates = world.Await(Content::CheckForCatalogUpdates());
    ASSERT_EQ(updates.size(), 1u);
    world.Await(Content::UpdateCatalogs(updates));

    // After a restart the downloaded catalog must still be in force, and the server must have
    // nothing newer to offer.
    world.Restart();
    EXPECT_EQ(LoadText(room), "second edition");
    EXPECT_EQ(LoadText(TinyContent::Reference(0)), TinyContent::RoomJson(0));
    EXPECT_THAT(world.Await(Content::CheckForCatalogUpdates()), IsEmpty());
}

TEST_F(ContentTest, AnUnusableServerCatalogIsNoUpdate) {
    StartRun();
    // The replies go from a plain server error through text that is no JSON to catalogs that parse
    // but lack entries, name an unlisted bundle or give a name of the wrong type.
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{.Status = 500},
          {.Body = "<html>"},
          {.Body = "{}"},
          {.Body = R"({"Entries":[{"Key":"room1/room","Bundle":"room1"}]})"},
          {.Body = R"({"Entries":[{"Key":"room1/room","Bundle":"room1"}],"Bundles":[{"Name":1}]})"}}) {
        server->SetReply("/catalog.json", reply);
        EXPECT_THAT(world.Await(Content::CheckForCatalogUpdates()), IsEmpty()) << reply.Body;
    }
}

TEST_F(ContentTest, AFileThatKeepsFailingIsAskedForAfterGrowingPausesAndThenNoMoreInThisRun) {
    StartRun();
    server->SetReply("/room1/room.json", {.Status = 500});
    const auto timesAsked = [&] { return std::ranges::count(server->Requests(), "/room1/room.json"); };
    std::vector<double> askedAt;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto before = timesAsked();
        EXPECT_FALSE(Download());
        // An attempt counts only if it reached the server, since later ones are answered without a
        // request.
        if (timesAsked() > before) askedAt.push_back(Time::RealtimeSinceStartup());
    }
    // Of eight attempts six reach the server, with pauses of 1, 2, 4, 8 and 16 seconds between
    // them. The other two fail at once, and each logs that the file is not asked for again.
    ASSERT_EQ(askedAt.size(), 6u);
    for (size_t i = 1; i < askedAt.size(); ++i) EXPECT_NEAR(askedAt[i] - askedAt[i - 1], 1 << (i - 1), 0.1) << i;
    EXPECT_EQ(world.Logs().Count("not asked for again in this run"), 2);

    server->ClearReplies();
    StartRun();
    EXPECT_TRUE(Download());
}

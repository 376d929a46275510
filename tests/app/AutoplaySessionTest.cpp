#include "app/autoplay/AutoplaySession.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

#include "core/Pool.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/popups/PopupPremium.h"
#include "platform/ads.h"
#include "platform/content.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/reachability.h"
#include "platform/remoteconfig.h"
#include "platform/render.h"
#include "platform/settings.h"
#include "play/content/RoomData.h"
#include "shell/content/Assets.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LoopbackServer.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AutoplaySessionTest : public testing::Test {
protected:
    void Play(int levels, const GameWorld::Preparation& prepare = {}) {
        AutoplaySession::Begin(levels, report);
        world.Launch(prepare);
        ASSERT_TRUE(world.StepUntil(Application::IsQuitRequested, 60'000));
    }

    AutoplayReport report;
    GameWorld world;
};

GameWorld::Preparation AtLevelIndex(int levelIndex) {
    return [levelIndex](GamePref& player) {
        player.LevelIndex = levelIndex;
        player.IsDragTut = player.IsHintTut = player.IsFreeTicket = false;
    };
}

// What the run holds, as the engine counts it.
struct Holdings {
    int Objects = SceneObject::LiveCount();
    int Textures = Texture::LiveCount();
    int Pooled = PoolBase::QueuedCount();
    int Assets = Content::LoadedCount();
};

}  // namespace

// What a room brings goes with it. The counts still differ by room (the room being played, and pools as large as the
// largest room yet), so they are held to twice those after level 3; a run that kept every room met holds several
// times more textures by level 18.
TEST_F(AutoplaySessionTest, HoldsAfterEighteenLevelsAboutWhatItHeldAfterThree) {
    AutoplaySession::Begin(18, report);
    world.Launch();
    // At the moment a level is won, so both counts are taken at the same point of a level's life.
    const auto holdingsOnWinning = [&](int levels) {
        EXPECT_TRUE(world.StepUntil([&] { return GamePref::Ins().LevelIndex == levels; }, 60'000));
        return Holdings();
    };
    const Holdings afterThree = holdingsOnWinning(3);
    const Holdings afterEighteen = holdingsOnWinning(18);

    EXPECT_LE(afterEighteen.Objects, 2 * afterThree.Objects);
    EXPECT_LE(afterEighteen.Textures, 2 * afterThree.Textures);
    EXPECT_LE(afterEighteen.Pooled, 2 * afterThree.Pooled);
    EXPECT_LE(afterEighteen.Assets, afterThree.Assets);
}

TEST_F(AutoplaySessionTest, TakesANewPlayerThroughTwoLevelsWithTheirPremiumStages) {
    Play(2);
    EXPECT_THAT(GamePref::Ins().PremiumUnlocked, ElementsAre(0, 1));
    int stickers = 0;
    for (int level : {0, 1}) {
        const RoomDataPtr room = world.Await(Assets::Ins()->GetRoomData(level));
        for (const auto& stage : room->Stages) {
            for (const auto& group : stage.Groups) stickers += static_cast<int>(group.Stickers.size());
        }
    }
    world.Quit();

    EXPECT_EQ(report.Failure, "");
    EXPECT_EQ(report.LevelsWon, 2);
    EXPECT_EQ(report.StickersPlaced, stickers);
    // Two wins, the nine rooms downloaded between them and the first day of the login calendar.
    EXPECT_EQ(report.Coins, 2 * 20 + 9 * 2 + 50);
    EXPECT_EQ(world.Logs().Count("Failed."), 0);
}

TEST_F(AutoplaySessionTest, WinsThreeLevelsWhateverRoomsAndSnapDistanceTheRemoteConfigurationNames) {
    TestRemoteConfig::Script().Values = {
        {"level_config", R"({"LevelConfigs":[{"Id":9999},{"Id":-7},{"Id":2},{"Id":3},{"Id":4},{"Id":5},{"Id":6},
            {"Id":7},{"Id":8},{"Id":9},{"Id":10},{"Id":11},{"Id":12},{"Id":13},{"Id":14},{"Id":15}]})"},
        {"snap_distance", "0"}};
    Play(3);
    EXPECT_EQ(report.Failure, "");
    EXPECT_EQ(report.LevelsWon, 3);
}

TEST_F(AutoplaySessionTest, SkipsTheOffersThatNeitherATicketNorAnAdvertCanPayFor) {
    TestAdverts::Script().LoadsSucceed = false;
    Play(1, AtLevelIndex(7));
    EXPECT_EQ(report.Failure, "");
    EXPECT_THAT(GamePref::Ins().PremiumUnlocked, IsEmpty());
    EXPECT_EQ(world.Logs().Count("pressing ButtonSkip on PopupDropBox"), 1);
}

TEST_F(AutoplaySessionTest, GoingRoundBetweenPopupsCountsAsAStall) {
    Reachability::SetReachable(false);
    Play(1, AtLevelIndex(1));
    EXPECT_THAT(report.Failure, HasSubstr("autoplay stalled on "));
    EXPECT_EQ(report.LevelsWon, 0);
}

TEST_F(AutoplaySessionTest, ACatalogThatComesSlowlyStillLetsTheLevelsBeWon) {
    LoopbackServer server(Application::ContentFolder() + "/remote");
    Settings::Set("content.remote", server.Url());
    server.SetReply("/catalog.json", {.Body = *Files::Read(Application::ContentFolder() + "/remote/catalog.json"),
                                      .SecondsBeforeReply = 2});
    Play(1, AtLevelIndex(1));
    EXPECT_EQ(report.Failure, "");
    EXPECT_EQ(report.LevelsWon, 1);
}

// The content server answers every bundle file in one bad way. The automatic player presses Download again after each
// failure, and gives up once the stall time has passed and a download has failed, whatever bytes trickle in.
TEST(AutoplayStall, BundleFilesThatNeverComeWholeEndTheRunSoonAfterTheStallTime) {
    constexpr double StallSeconds = 2, RequestStallSeconds = 20, Slack = 3;
    struct Case {
        const char* name;
        LoopbackServer::Reply reply;
    };
    const Case cases[] = {
        {"silent", {.NeverComes = true}},
        {"a huge length, then silence", {.Body = "{", .ContentLength = size_t{1} << 40}},
        {"two bytes a second", {.Body = std::string(100'000, ' '), .SecondsPerByte = 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        LoopbackServer server;
        server.SetReply("/catalog.json", {.Body = *Files::Read(Application::ContentFolder() + "/remote/catalog.json")});
        server.SetOtherReplies(c.reply);
        Settings::Set("content.remote", server.Url());
        AutoplayReport report;
        AutoplaySession::Begin(1, report);
        world.Launch(AtLevelIndex(1));
        std::optional<std::chrono::steady_clock::time_point> firstBundleAsked;
        ASSERT_TRUE(world.StepUntil(
            [&] {
                // A short stall time from the first bundle request on, once the start-up's game time is past.
                if (!firstBundleAsked && server.Requests().size() > 1) {
                    firstBundleAsked = std::chrono::steady_clock::now();
                    Settings::Set("autoplay.stall_seconds", std::to_string(StallSeconds));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Application::IsQuitRequested();
            },
            1'000'000));
        ASSERT_TRUE(firstBundleAsked);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - *firstBundleAsked;
        EXPECT_LT(took.count(), StallSeconds + RequestStallSeconds + Slack);
        EXPECT_THAT(report.Failure, HasSubstr("autoplay stalled on "));
        EXPECT_THAT(report.Failure, HasSubstr("and the downloads kept failing"));
        EXPECT_EQ(report.LevelsWon, 0);
        EXPECT_EQ(world.Logs().Count("Download failed."), 1) << "it stalls at the first failure";
    }
}

TEST(OrdinaryPlay, LeavesThePremiumOfferToThePlayer) {
    GameWorld world;
    world.LaunchToLevel(0);
    world.PlayToWin();
    world.StepSeconds(5);
    EXPECT_TRUE(UIManager::Ins()->IsOpen<PopupPremium>());
}

TEST_F(AutoplaySessionTest, TakesTheLoginCalendarsFreeShareAndClosesItBeforePlaying) {
    Play(1, AtLevelIndex(3));
    world.Quit();
    EXPECT_EQ(report.Failure, "");
    EXPECT_EQ(report.LevelsWon, 1);
    EXPECT_EQ(HomeFeatures::DailyLogin::DailyLoginPref::Ins().TodayCollectState, 1);
    EXPECT_EQ(world.Logs().Count("pressing ButtonClaim on HomeFeatures.DailyLogin.PopupDailyLogin"), 1);
    EXPECT_EQ(world.Logs().Count("pressing ButtonClose on HomeFeatures.DailyLogin.PopupDailyLogin"), 1);
}

// Another program holds the store locked, from the start or from the moment the run has saved once.
TEST(AutoplaySummary, SaysWhatTheSavesThatFailedCost) {
    struct Case {
        bool isLockedFromTheStart;
        const char* lost;
    };
    for (const Case& c :
         {Case{true, "the progress of this run"}, Case{false, "the progress since the last save that succeeded"}}) {
        SCOPED_TRACE(c.lost);
        GameWorld world;
        AutoplayReport report;
        std::optional<SqliteDatabase> otherProgram;
        const auto lock = [&] {
            otherProgram.emplace(Prefs::FilePath());
            otherProgram->Run("BEGIN IMMEDIATE");
        };
        if (c.isLockedFromTheStart) lock();
        AutoplaySession::Begin(1, report);
        world.Launch();
        if (!c.isLockedFromTheStart) {
            ASSERT_TRUE(world.StepUntil(Prefs::HasSaved));
            lock();
        }
        ASSERT_TRUE(world.StepUntil(Application::IsQuitRequested, 60'000));
        world.Quit();
        // As the program finds it after the quit's save.
        report.IsSaved = !Prefs::HasUnsavedChanges();
        EXPECT_THAT(report.Summary(world.DataFolder()),
                    HasSubstr(Format("Progress:        NOT SAVED, {0} is lost (see the log)\n", c.lost)));
    }
}

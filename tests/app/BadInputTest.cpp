/*
 * Tables of cases drive one fixture. For a case, Run first plays an ordinary session that saves
 * known earnings, then restarts the world, lets the case spoil the store, the settings or the
 * server's replies, and launches again. It steps to the goal the case names, looks for the
 * expected log line, runs the case's own check and compares the earnings. The free functions build
 * spoiled inputs, many of them from shipped files so that little besides the tested fault differs,
 * or serve as checks shared by several cases.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "core/clock/Times.h"
#include "home/CanvasHome.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "platform/content.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/Sha256.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/records.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "play/content/RoomData.h"
#include "play/level/LevelManager.h"
#include "services/ads/AdsManager.h"
#include "shell/Bootstrapper.h"
#include "shell/GameConf.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/support/FullSizeSvg.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LevelDownloads.h"
#include "tests/support/LoopbackServer.h"

// The game started on a data folder, a content server or settings that hold one bad input each. Every time it says
// what was wrong in the log, gets to level 1 or the home screen, and keeps what the player had earned that the bad
// input did not itself destroy.
namespace {

// Level 1 is the kitchen, which comes from the server.
constexpr const char* RemoteRoom = "kitchen";
// SaveEarnings stores these and ExpectEarningsKept demands them back. They differ from one
// another, so a balance that ended up in the wrong member would show.
constexpr int Coins = 123, Tickets = 4, Hints = 6;

// Serves two purposes: the loopback server is built on this folder, and the spoiled files start
// from the genuine ones in it.
std::string ShippedRemoteFolder() { return DefaultContentFolder() + "/remote"; }

class BadInputTest;
void KeepsTheTextAside(BadInputTest&);

// What the player reaches, and what the test does there.
enum class Goal {
    LevelOne,          // a new player's first level
    Home,              // the home screen
    HomeAfterLevel,    // the home screen again, after level 1 failed to load
    LevelOnePlayable,  // level 1 loads and takes input
};

// The tables below fill this by position, so a new member belongs at the end and needs a default;
// put anywhere else, it would shift the values of the existing rows.
struct Case {
    std::string name;
    std::function<void(BadInputTest&)> spoil;  // between a run that saved the earnings and the run under test
    std::string line;                          // part of the line that says what was wrong
    Goal goal = Goal::Home;
    bool keepsEarnings = true;
    int opens = 1;                                  // of level 1, when it fails to load
    std::function<void(BadInputTest&)> check = {};  // what else must hold afterwards
    bool ownsContent = false;  // the game runs from a copy of its content, which `spoil` may change
};

// The world, the server and the content copy are optional so that one test can rebuild them for
// each row of its table. The accessors dereference them unchecked: they hold from the moment Run
// has filled them, and ContentCopy just for a case with ownsContent.
class BadInputTest : public testing::Test {
public:
    // The stored text of a record, changed by a pattern, as the next run will find it.
    void EditRecord(const std::string& key, const std::string& pattern, const std::string& replacement) {
        // A pattern that matches nothing leaves the record as it was; the case then fails for want
        // of its log line instead of passing unnoticed.
        Prefs::SetString(key, std::regex_replace(Prefs::GetString(key), std::regex(pattern), replacement));
        Prefs::Save();
    }

    // The server hands out these bytes for a file of level 1's bundle, and a catalog that vouches for them.
    void ServeRemoteFile(const std::string& file, const std::string& bytes) {
        // Size and hash are taken from the new bytes so that the download passes the catalog's
        // check and the bad content reaches the code that reads it. To test that check itself, a
        // case calls Serve alone, which leaves the catalog as shipped.
        ContentCatalog catalog;
        ASSERT_TRUE(Records::ReadFile(ShippedRemoteFolder() + "/catalog.json", catalog));
        for (ContentBundle& bundle : catalog.Bundles) {
            if (bundle.Name != RemoteRoom) continue;
            for (BundleFile& each : bundle.Files) {
                // Replaces an entry the bundle already lists. A name it lacks is not added, so the
                // game would have no reason to ask for that file.
                if (each.Name == file) each = {file, static_cast<int>(bytes.size()), Sha256Hex(bytes)};
            }
        }
        ServeCatalog(catalog);
        Serve(file, {.Body = bytes});
    }

    void ServeCatalog(const ContentCatalog& catalog) {
        server->SetReply("/catalog.json", {.Body = Records::ToJson(catalog)});
    }
    void Serve(const std::string& file, LoopbackServer::Reply reply) {
        // The room's name is the folder: "room.json" is served at "/kitchen/room.json".
        server->SetReply(Format("/{0}/{1}", RemoteRoom, file), std::move(reply));
    }
    std::string ShippedRemoteFile(const std::string& file) const {
        // A shipped file that cannot be read throws here, so no case goes on with an empty text in
        // its place.
        return Files::Read(Format("{0}/{1}/{2}", ShippedRemoteFolder(), RemoteRoom, file)).value();
    }

    const std::string& ContentCopy() const { return contentCopy->Path(); }
    int TimesAsked(const std::string& file) const {
        // Counts the requests for exactly this path, which tells whether the game asked again or
        // gave up.
        return static_cast<int>(std::ranges::count(server->Requests(), Format("/{0}/{1}", RemoteRoom, file)));
    }

    GameWorld& World() { return *world; }
    LoopbackServer& Server() { return *server; }

    void Run(const Case& c);

private:
    void SaveEarnings();
    void Reach(const Case& c);
    void OpenLevelOne();
    void ExpectEarningsKept();

    std::optional<TempFolder> contentCopy;
    std::optional<GameWorld> world;
    std::optional<LoopbackServer> server;
};

// Takes one case from a clean start to its last check. The order of the steps matters: good
// earnings first, then the spoiling, then the run under test, and the check of the store at the
// very end.
void BadInputTest::Run(const Case& c) {
    SCOPED_TRACE(c.name);
    server.reset();
    // The previous world goes before the content copy, since its game may have been running from
    // that folder.
    world.reset();
    contentCopy.reset();
    if (c.ownsContent) {
        contentCopy.emplace();
        std::filesystem::copy(DefaultContentFolder(), contentCopy->Path(), std::filesystem::copy_options::recursive);
        world.emplace(EngineOptions{.contentFolder = contentCopy->Path()});
    } else {
        world.emplace();
    }
    // This session runs before the case's server exists and before anything is spoiled, so the
    // store holds a sound record for the bad input to act on.
    SaveEarnings();
    world->Restart();
    // Drops the lines of the preparing session, so that the count below speaks for the spoiled run
    // alone.
    world->Logs().Clear();
    // Has to exist before the case's spoil is called, which may set replies on it or read its
    // address.
    server.emplace(ShippedRemoteFolder());
    // Comes between the restart and the launch in Reach: the preparing session can no longer
    // overwrite the change, and the next one finds it from its first moment.
    c.spoil(*this);
    // Unless the case chose a folder of its own.
    if (Settings::GetString("content.remote") == "remote") Settings::Set("content.remote", server->Url());
    // An exception while stepping the world ends this case with a failure but not the test: the
    // loop over the table goes on, and the next Run rebuilds everything.
    try {
        Reach(c);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
        return;
    }
    // At least one, not exactly one, because the same bad input may be met more than once. A case
    // that cares about the number counts in its own check.
    EXPECT_GE(world->Logs().Count(c.line), 1) << "no line with: " << c.line;
    // The check has to come before ExpectEarningsKept, which quits the game and restarts the
    // world, and so takes away the running state that many checks look at.
    if (c.check) c.check(*this);
    if (c.keepsEarnings) ExpectEarningsKept();
}

void BadInputTest::SaveEarnings() {
    // The level index 1 given here is what ExpectEarningsKept compares later, and it makes the
    // room from the server the player's current level.
    world->LaunchToHome(1, [](GamePref& pref) {
        pref.CoinCount = Coins;
        pref.TicketCount = Tickets;
        pref.HintCount = Hints;
    });
    world->Quit();
}

// Launches the spoiled run and steps it to the goal. A player whose progress was lost is taken
// straight into a level, so LevelOne waits for play; the other goals pass through the home screen
// first.
void BadInputTest::Reach(const Case& c) {
    world->Launch();
    if (c.goal == Goal::LevelOne) {
        world->StepUntilPlayable();
        return;
    }
    world->StepUntilHome();
    // The cases spoil files of this one room. Were another room to stand at index 1, the game
    // would never ask for them, and the cases would say nothing about the bad input.
    ASSERT_EQ(RoomReference(1).Key, std::string(RemoteRoom) + "/room");
    if (c.goal == Goal::LevelOnePlayable) {
        world->OpenLevel(1);
        return;
    }
    // Runs for HomeAfterLevel alone; with the goal Home the loop ends before its first turn,
    // whatever opens says.
    for (int i = 0; i < c.opens && c.goal == Goal::HomeAfterLevel; ++i) OpenLevelOne();
}

// Starts level 1 and expects to land on the home screen again because the level cannot be loaded.
void BadInputTest::OpenLevelOne() {
    GamePref::Ins().SelectedIndex = 1;
    UIManager::Ins()->CloseAll();
    // The game is started from the transition's callback, so the screen is already covered when
    // the home screen gives way.
    LoadSceneManager::Ins()->Transition()->Close(1, [] { Bootstrapper::Ins()->Game(false); });
    // Waits for the home screen to go first. Without this step the wait below could be met at once
    // by the home screen that is still showing, before the load had even been tried.
    ASSERT_TRUE(world->StepUntil([] { return !CanvasHome::Ins()->IsActive(); }));
    world->StepUntilHome();
}

// Looks twice: at the balances in the running game, then at the text in the store after a quit.
void BadInputTest::ExpectEarningsKept() {
    const GamePref& player = GamePref::Ins();
    EXPECT_EQ(player.LevelIndex, 1);
    EXPECT_EQ(player.CoinCount, Coins);
    EXPECT_EQ(player.TicketCount, Tickets);
    EXPECT_EQ(player.HintCount, Hints);
    // And they are what the next run finds.
    world->Quit();
    // No launch follows, so the text read below is what the quit left behind and not something a
    // new session has written.
    world->Restart();
    EXPECT_THAT(Prefs::GetString("GamePref"), testing::HasSubstr(Format("\"CoinCount\":{0}", Coins)));
}

// For records that cannot be used: the game starts afresh, but the old text must remain under a
// key of its own.
void KeepsTheTextAside(BadInputTest&) { EXPECT_TRUE(Prefs::HasKey("GamePref.unreadable")); }

// A room file whose first two stickers wait for each other.
std::string RoomWithAParentLoop(const std::string& room) {
    // Takes the key with its whole list, up to the first closing bracket, also when the list spans
    // several lines.
    const std::regex parents(R"("ParentStickerIndexes":\s*\[[^\]]*\])");
    std::string looped;
    auto rest = room.cbegin();
    std::smatch found;
    // Indexes count from 0: the first sticker is made to wait for sticker 1 and the second for
    // sticker 0, so neither could ever come first.
    for (const char* links : {R"("ParentStickerIndexes":[1])", R"("ParentStickerIndexes":[0])"}) {
        if (!std::regex_search(rest, room.cend(), found, parents)) break;
        looped.append(rest, found[0].first).append(links);
        // The next search starts behind the list just replaced; otherwise it would find the first
        // sticker's list again.
        rest = found[0].second;
    }
    // Whatever follows the second list is copied unchanged, so the rest of the room stays as
    // shipped.
    return looped.append(rest, room.cend());
}

// Builds a room with one crowded group and an empty second stage. The picture's name comes from
// the shipped room, so the pictures can be found and the number of stickers is what is wrong.
std::string RoomWithTooManyStickers(const std::string& room) {
    const Json json = Json::Parse(room).value();
    const Json& firstSticker = *json.Find("Stages")
                                    ->If<Json::Array>()
                                    ->front()
                                    .Find("Groups")
                                    ->If<Json::Array>()
                                    ->front()
                                    .Find("Stickers")
                                    ->If<Json::Array>()
                                    ->front()
                                    .Find("StickerSprite");
    std::string sticker =
        Format(R"({"StickerSprite":{0},"OutlineSprite":{0}})", Json::Quote(*firstSticker.If<std::string>()));
    std::string stickers = sticker;
    // One sticker is there already, which makes 20,001 in all, against the 1000 a room may have.
    for (int i = 0; i < 20'000; ++i) stickers += "," + sticker;
    return R"({"Stages":[{"Groups":[{"Stickers":[)" + stickers + "]}]},{}]}";
}

// A chain one part longer than allowed: a longer one is refused the same way, only more slowly read.
std::string AnimationWithALongChain() {
    std::string parts = R"({"Name":"p0"})";
    // The root p0 and MaxParts followers: with a limit of 1000 the last part is p1000, hanging
    // from p999, and the chain holds 1001.
    for (size_t i = 1; i <= SkeletonData::MaxParts; ++i)
        parts += Format(R"(,{"Name":"p{0}","Parent":"p{1}"})", i, i - 1);
    return R"({"Parts":[)" + parts + "]}";
}

// The shipped remote configuration with some of its keys given other values.
void ServeRemoteKeys(BadInputTest& test, const std::map<std::string, std::string>& changed) {
    // Starts from the shipped keys, so those a case does not name keep good values and the run
    // meets just the bad ones.
    std::map<std::string, std::string> values;
    ASSERT_TRUE(Records::ReadFile(DefaultContentFolder() + "/remote_config.json", values));
    for (const auto& [key, value] : changed) values[key] = value;
    // Both keys and values are written as JSON strings. A value that is itself JSON, such as the
    // level order, is therefore quoted once more and has to be parsed a second time by its reader.
    std::string text;
    for (const auto& [key, value] : values)
        text += (text.empty() ? "{" : ",") + Json::Quote(key) + ":" + Json::Quote(value);
    const std::string path = test.World().DataFolder() + "/hostile_remote_config.json";
    Files::Write(path, text + "}");
    // The setting leads the game to the file just written, so the loopback server has no part in
    // these cases.
    Settings::Set("remoteconfig.file", path);
}

// Level 1 plays as shipped: its room, and a drop on the silhouette lands.
void PlaysTheShippedLevelOne(BadInputTest& test) {
    // In the case of the bad level order the remote value has room 9999 at this index. Finding 1
    // here shows that the remote order as a whole was turned down, not just mended at the places
    // that were wrong.
    EXPECT_EQ(GameConf::Ins().LevelConfigArray.LevelConfigs.at(1).Id, 1);
    EXPECT_EQ(GameConf::Ins().SnapDistance, 1.0f);
    EXPECT_TRUE(test.World().Player().PlaceNext());
}

// Gives back a function, so that a row of a table can name the date in place. The text is captured
// by value because the row is run after this call has returned.
std::function<void(BadInputTest&)> StoreLastDate(const std::string& text) {
    return [text](BadInputTest&) {
        Prefs::SetString("LastDate", text);
        Prefs::Save();
    };
}

// The day before today, as the clock stores it, so that the run under test has a day change.
void StoreYesterday(BadInputTest& test) { StoreLastDate(DeviceClock::Now().Date().AddDays(-1).ToString())(test); }

// The clock ran a day change that stored today.
void StoresToday(BadInputTest&) { EXPECT_EQ(Prefs::GetString("LastDate"), DeviceClock::Now().Date().ToString()); }

// A room file whose first sticker lies far beyond the room.
std::string RoomWithAFarSticker(const std::string& room) {
    // Changes the first position alone. 3e38 still fits a float, whose largest value is about
    // 3.4e38, so it reads as an ordinary finite number and takes a range check to refuse.
    return std::regex_replace(room, std::regex(R"("LocalPos":\s*\[[^\]]*\])"), R"("LocalPos":[3e38,0])",
                              std::regex_constants::format_first_only);
}

// A room file padded past the size a room's file may have with a list of zeros.
std::string RoomWithAHugeList(const std::string& room) {
    // Each turn adds two characters until the list alone is over the limit; the whole file is then
    // over it as well.
    std::string zeros = "0";
    while (std::ssize(zeros) <= RoomData::MaxFileBytes) zeros += ",0";
    // Cuts the text at its last closing brace and adds the list as one more member, so the file
    // remains valid JSON and its size is what gets it refused.
    return room.substr(0, room.rfind('}')) + R"(,"Zeros":[)" + zeros + "]}";
}

}  // namespace

TEST_F(BadInputTest, DatesOutsideAnyPlausibleRange) {
    // The expected lines stop after "from 2000 to ", so the tests do not depend on where the range
    // ends. The two LastDate rows also require that the bad date was replaced by today's, since a
    // date left in place would be met again at the next start.
    const Case cases[] = {
        {"a LastDate of 31 Dec 9999", StoreLastDate("12/31/9999 00:00:00"),
         "The stored LastDate '12/31/9999 00:00:00' is not a date from 2000 to ", Goal::Home, true, 1, StoresToday},
        {"a LastDate before 2000", StoreLastDate("06/15/1999 00:00:00"),
         "The stored LastDate '06/15/1999 00:00:00' is not a date from 2000 to ", Goal::Home, true, 1, StoresToday},
        {"a time server whose reply is dated 31 Dec 9999",
         [](BadInputTest& test) {
             // The date travels in the reply's header, and the two settings below make the game
             // ask this server instead of trusting the device's clock.
             test.Server().SetReply("/time", {.Headers = {"Date: Fri, 31 Dec 9999 23:59:59 GMT"}});
             Settings::Set("time.local", "false");
             Settings::Set("time.url", test.Server().Url() + "/time");
         },
         "The time server's date 'Fri, 31 Dec 9999 23:59:59 GMT' is not one from 2000 to ", Goal::Home, true, 1,
         [](BadInputTest& test) {
             // Refusing the server's date must not leave the game without a time: it falls back on
             // the device's clock, and the days are compared because the two readings are taken at
             // different moments.
             EXPECT_EQ(test.World().Logs().Count("Using local time"), 1);
             EXPECT_EQ(Times::Ins()->Now().Date(), DeviceClock::Now().Date());
         }},
        {"a week of quests that ends in 9999",
         [](BadInputTest& test) {
             // Changes the end of the week inside the record that the preparing session saved, so
             // the remaining members stay genuine.
             test.EditRecord("HomeFeatures.DailyQuest.DailyQuestPref", R"("timeString":"[^"]*")",
                             R"("timeString":"9999-12-31T00:00:00.0000000+00:00")");
             StoreYesterday(test);
         },
         "The stored time '9999-12-31T00:00:00.0000000+00:00' is not one from 2000 to ", Goal::Home, true, 1,
         [](BadInputTest&) {
             using HomeFeatures::DailyQuest::DailyQuestPref;
             // An end in 9999 would keep the same quests running for good; whatever replaces it
             // may lie at most a week ahead.
             EXPECT_LE(DailyQuestPref::Ins().EndTime.Time(), DeviceClock::Now().Date().AddDays(7));
         }},
        {"a daily reward that is ready in 9999",
         [](BadInputTest&) {
             // Writes the whole record instead of editing it. Both times are well formed and
             // merely implausible, and if believed they would hold the reward back for thousands
             // of years.
             Prefs::SetString(
                 "HomeFeatures.DailyReward.DailyRewardPref",
                 R"({"FreeClaimedCount":1,"nextFreeTime":"12/31/9999 23:00:00","nextAdTime":"12/31/9999 23:00:00"})");
             Prefs::Save();
         },
         "the stored nextFreeTime '12/31/9999 23:00:00' is not a time; the reward is ready (a time lies from 2000",
         Goal::Home, true, 1,
         [](BadInputTest&) {
             using HomeFeatures::DailyReward::DailyRewardPref;
             // The earliest time there is has always passed, which is how the reward comes to be
             // ready.
             EXPECT_EQ(DailyRewardPref::Ins().NextFreeTime(), DateTime::MinValue());
         }},
    };
    // Run sets up everything anew, so the rows do not depend on one another and may stand in any
    // order.
    for (const Case& c : cases) Run(c);
}

TEST_F(BadInputTest, SettingsOutsideTheirRanges) {
    const Case cases[] = {
        {"a content/settings.json with a stall time of 1e308 and a log level of no known name",
         [](BadInputTest& test) {
             // Writes into the content folder, which is why this row ends with ownsContent set:
             // the shipped settings stay untouched. The three bad values are a number too large, a
             // negative one and an unknown word.
             Files::Write(test.ContentCopy() + "/settings.json",
                          R"({"autoplay.stall_seconds": 1e308, "ads.seconds": -5, "log.level": "loud"})");
         },
         "Setting 'autoplay.stall_seconds' in ", Goal::Home, true, 1,
         [](BadInputTest& test) {
             EXPECT_EQ(Settings::GetFloat("autoplay.stall_seconds"), 90.0f);
             EXPECT_EQ(Settings::GetFloat("ads.seconds"), 3.0f);
             EXPECT_EQ(Settings::GetString("log.level"), "warning");
             // One line for each of the three settings, so no bad value hides behind another.
             EXPECT_EQ(test.World().Logs().Count("it keeps its default"), 3);
         },
         true},
    };
    for (const Case& c : cases) Run(c);
}

// Data that is well formed but too large. A bad room sends the player back home, while a bad
// picture costs just that picture and the level can still be played.
TEST_F(BadInputTest, RoomsPastAnyPlausibleSize) {
    const Case cases[] = {
        {"a room whose sticker lies at 3e38",
         [](BadInputTest& test) {
             // Goes through ServeRemoteFile, so size and hash agree with the catalog and the
             // position itself is what is refused.
             test.ServeRemoteFile("room.json", RoomWithAFarSticker(test.ShippedRemoteFile("room.json")));
         },
         "beyond the 1000 world units a room may reach", Goal::HomeAfterLevel},
        {"a room file past 16 MB, of zeros",
         [](BadInputTest& test) {
             test.ServeRemoteFile("room.json", RoomWithAHugeList(test.ShippedRemoteFile("room.json")));
         },
         "more than the 16 MB a room's file may have", Goal::HomeAfterLevel},
        {"a sticker's picture of 150,000 paths, each over the whole picture",
         [](BadInputTest& test) {
             test.ServeRemoteFile("cheese.svg", FullSizeSvg(150'000, 600'001, 200, 150'000 - 1, 600'000));
         },
         "An SVG picture is not drawn: it holds 150000 elements", Goal::LevelOnePlayable, true, 1,
         [](BadInputTest& test) {
             // The picture is reported missing once, not again at every use, and the next sticker
             // can still be placed.
             EXPECT_EQ(test.World().Logs().Count("cheese.svg' is missing"), 1);
             EXPECT_TRUE(test.World().Player().PlaceNext());
         }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(BadInputTest, HostileRemoteValues) {
    const Case cases[] = {
        {"a remote level order naming rooms the catalogue lacks",
         [](BadInputTest& test) {
             // Room 9999 stands at index 1, which the log calls level 2 because it counts from
             // one. The remaining rooms are ordinary ones, apart from -7.
             ServeRemoteKeys(test, {{"level_config", R"({"LevelConfigs":[{"Id":0},{"Id":9999},{"Id":-7},{"Id":3},
                 {"Id":4},{"Id":5},{"Id":6},{"Id":7},{"Id":8},{"Id":9},{"Id":10},{"Id":11},{"Id":12},{"Id":13},
                 {"Id":14},{"Id":15}]})"}});
         },
         "names room 9999 at level 2", Goal::LevelOnePlayable, true, 1, PlaysTheShippedLevelOne},
        {"a remote snap distance of 0",
         [](BadInputTest& test) {
             // The smallest distance accepted is 0.1, so the shipped distance of 1 stays in force,
             // and the check confirms it by landing a drop.
             ServeRemoteKeys(test, {{"snap_distance", "0"}});
         },
         "The remote \"snap_distance\", 0, is below 0.1", Goal::LevelOnePlayable, true, 1, PlaysTheShippedLevelOne},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(BadInputTest, TheStoreAndItsRecords) {
    // How much is lost depends on what was hit. A store that is gone, a record that is not JSON or
    // an impossible level starts a new player, hence LevelOne without earnings. One ill-typed
    // member leaves the earnings whole. The broken ticket count keeps the level, so the goal is
    // Home, but the saved number of tickets cannot come back, and the old text must be kept aside.
    const Case cases[] = {
        {"a prefs.db that is no database",
         [](BadInputTest&) { Files::Write(Prefs::FilePath(), std::string(5000, 'x')); }, "not a readable database",
         Goal::LevelOne, false},
        {"an empty prefs.db", [](BadInputTest&) { Files::Write(Prefs::FilePath(), ""); }, "is empty", Goal::LevelOne,
         false},
        {"a record with one ill-typed member",
         [](BadInputTest& test) { test.EditRecord("GamePref", R"("DayRetention":\d+)", R"("DayRetention":"many")"); },
         "DayRetention"},
        {"a record that is not JSON",
         [](BadInputTest&) {
             // The text breaks off after its first member. Even the level that can still be read
             // is not used: the player starts at level 1.
             Prefs::SetString("GamePref", "{\"LevelIndex\":1,");
             Prefs::Save();
         },
         "GamePref cannot be read", Goal::LevelOne, false, 1, KeepsTheTextAside},
        {"a level beyond any range",
         [](BadInputTest& test) { test.EditRecord("GamePref", R"("LevelIndex":\d+)", R"("LevelIndex":2147483647)"); },
         "LevelIndex", Goal::LevelOne, false},
        {"a balance that is no whole number",
         [](BadInputTest& test) { test.EditRecord("GamePref", R"("TicketCount":\d+)", R"("TicketCount":78.5)"); },
         "TicketCount", Goal::Home, false, 1, KeepsTheTextAside},
        {"a LastDate that does not parse",
         [](BadInputTest&) {
             // Text of no date format at all, unlike the dates in the earlier test, which parse
             // and are refused for their range.
             Prefs::SetString("LastDate", "the day after tomorrow");
             Prefs::Save();
         },
         "is not a date"},
        {"a daily-reward time that does not parse",
         [](BadInputTest&) {
             // Valid JSON whose times are words, so the record can be read and the two times alone
             // are at fault.
             Prefs::SetString("HomeFeatures.DailyReward.DailyRewardPref",
                              R"({"FreeClaimedCount":0,"nextFreeTime":"soon","nextAdTime":"later","AdRewardIndex":0})");
             Prefs::Save();
         },
         "is not a time; the reward is ready"},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(BadInputTest, SettingsAndRemoteConfiguration) {
    const Case cases[] = {
        {"a content/settings.json that does not parse",
         [](BadInputTest& test) { Files::Write(test.ContentCopy() + "/settings.json", "{\"time.local\": tru"); },
         "every setting keeps its default",
         Goal::Home,
         true,
         1,
         {},
         true},
        {"a remote configuration with every key broken",
         [](BadInputTest& test) {
             // Several kinds of damage at once: text that is not JSON, JSON of the wrong shape,
             // and words where a number belongs. The row looks for the line about the first key,
             // and reaching home with the earnings shows that the others did no harm either.
             const std::string path = test.World().DataFolder() + "/broken_remote_config.json";
             Files::Write(path,
                          R"({"interstitial_config":"{","app_open_config":"[1]","level_config":"{\"LevelConfigs\":7}",
                 "check_internet_config":"nope","snap_distance":"far","free_ticket_level":"-x"})");
             Settings::Set("remoteconfig.file", path);
         },
         "The remote \"interstitial_config\" is not JSON"},
        {"a remote folder whose catalog is a pipe",
         [](BadInputTest& test) {
             const std::string folder = test.World().DataFolder() + "/remote";
             std::filesystem::create_directories(folder);
             // Opening a named pipe that nobody writes to blocks the reader, so a game that just
             // opened the catalog would hang here. It has to look at the kind of file first.
             ASSERT_EQ(mkfifo((folder + "/catalog.json").c_str(), 0600), 0);
             // This replaces the default value, so Run leaves the setting alone and does not put
             // the server's address in its place.
             Settings::Set("content.remote", folder);
         },
         "not a regular file"},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(BadInputTest, TheContentServer) {
    // Faults on the way from the server to the room. In the row with the status 500, level 1 is
    // opened eight times, yet the server must see exactly six requests for the file: after that
    // the game refuses without asking.
    const Case cases[] = {
        {"a catalog naming a file outside the cache",
         [](BadInputTest& test) {
             ContentCatalog catalog;
             Records::ReadFile(ShippedRemoteFolder() + "/catalog.json", catalog);
             for (ContentBundle& bundle : catalog.Bundles) {
                 // The bundle's genuine files stay listed. The added one has a name that climbs
                 // out of its folder towards the player's store, and the level is expected to fail
                 // because of it.
                 if (bundle.Name == RemoteRoom) bundle.Files.push_back({"../../prefs.db", 10, std::string(64, '0')});
             }
             test.ServeCatalog(catalog);
         },
         "leads out of the cache", Goal::HomeAfterLevel},
        {"a bundle file whose hash is wrong", [](BadInputTest& test) { test.Serve("room.json", {.Body = "{}"}); },
         "its size or hash is not the catalog's", Goal::HomeAfterLevel},
        {"a download cut off half way",
         [](BadInputTest& test) {
             // The bytes are the shipped ones, so the catalog needs no change: the broken transfer
             // is the whole fault.
             test.Serve("room.json", {.Body = test.ShippedRemoteFile("room.json"), .IsCutShort = true});
         },
         "Cannot download 'room.json'", Goal::HomeAfterLevel},
        {"a redirect to another scheme",
         [](BadInputTest& test) {
             // The reply points at a file on the local disk. The log must name the address it
             // refused to follow, and the level fails like any other download.
             test.Serve("room.json", {.Status = 302, .Headers = {"Location: file:///etc/passwd"}});
         },
         "redirect was refused: it pointed to file:///etc/passwd", Goal::HomeAfterLevel},
        {"a file that keeps failing, its level opened again and again",
         [](BadInputTest& test) { test.Serve("room.json", {.Status = 500}); },
         "failed 6 times, and is not asked for again in this run", Goal::HomeAfterLevel, true, 8,
         [](BadInputTest& test) { EXPECT_EQ(test.TimesAsked("room.json"), 6); }},
        {"a room file that does not parse",
         [](BadInputTest& test) { test.ServeRemoteFile("room.json", "{\"Stages\": ["); }, "not valid JSON",
         Goal::HomeAfterLevel},
        {"a room of 20,000 stickers",
         [](BadInputTest& test) {
             // The catalog vouches for this file, so it is downloaded and read, and the count of
             // its stickers is what stops it.
             test.ServeRemoteFile("room.json", RoomWithTooManyStickers(test.ShippedRemoteFile("room.json")));
         },
         "more than the 1000 a room may have", Goal::HomeAfterLevel},
    };
    for (const Case& c : cases) Run(c);
}

// Faults inside a room that would leave the player with nothing to do. Unlike a room that cannot
// be read, these are mended or passed over, and the level has to stay playable.
TEST_F(BadInputTest, RoomsThatWouldStallThePlay) {
    const Case cases[] = {
        {"stickers that wait for each other",
         [](BadInputTest& test) {
             test.ServeRemoteFile("room.json", RoomWithAParentLoop(test.ShippedRemoteFile("room.json")));
         },
         "which waits for it; the link is ignored", Goal::LevelOnePlayable, true, 1,
         [](BadInputTest&) {
             // Dropping one link is enough to open the circle: sticker 1 waits for nothing any
             // more, and sticker 0 can follow once it is placed.
             const auto& stickers = LevelManager::Ins()->CurrentRoomData()->Stages.at(0).Groups.at(0).Stickers;
             EXPECT_THAT(stickers.at(0).ParentStickerIndexes, testing::ElementsAre(1));
             EXPECT_THAT(stickers.at(1).ParentStickerIndexes, testing::IsEmpty());
         }},
        {"an animation whose parts form a chain past the limit",
         [](BadInputTest& test) { test.ServeRemoteFile("cat.json", AnimationWithALongChain()); },
         "more than the 1000 allowed", Goal::LevelOnePlayable},
    };
    for (const Case& c : cases) Run(c);
}

namespace {

// Another program's change to the store, made as the file lies between two runs.
std::function<void(BadInputTest&)> ChangeTheStore(std::vector<std::string> statements) {
    // The statements move into the returned function, which outlives this call. The database
    // object is local to that function, so it is gone again before the run under test starts.
    return [statements = std::move(statements)](BadInputTest&) {
        SqliteDatabase store(Prefs::FilePath());
        for (const std::string& statement : statements) store.Run(statement.c_str());
    };
}

// The store holds the game's table alone again, and the one that held more is kept beside it.
void IsCleanAndTheOldOneKept(BadInputTest&) {
    // Expects exactly two entries, in the order of their names: the table and the index that
    // SQLite makes by itself for its primary key. A trigger, a view or another table left over
    // would be one row more.
    EXPECT_THAT(SqliteDatabase(Prefs::FilePath()).Run("SELECT name FROM sqlite_master ORDER BY name"),
                testing::ElementsAre(SqliteDatabase::Row{"prefs"}, SqliteDatabase::Row{"sqlite_autoindex_prefs_1"}));
    EXPECT_TRUE(Files::Exists(Prefs::FilePath() + ".aside"));
}

}  // namespace

TEST_F(BadInputTest, AStoreThatAnotherProgramChanged) {
    // Shared by the rows that change the shape of the store and not the records, where the
    // earnings must survive the copying.
    const std::string table = "the game's own table: its records are copied into a clean store";
    // The trigger would empty the table at the first update, and a plain view can be read but not
    // written. The last two rows keep the table and spoil a value: a number in the record's place
    // ends up aside as the text "5", and 4294967297 is 2 to the power of 32 plus 1, which cut to
    // 32 bits would be 1, so the check makes sure that the adverts do not count as removed.
    const Case cases[] = {
        {"a trigger on updates",
         ChangeTheStore({"CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END"}), table, Goal::Home,
         true, 1, IsCleanAndTheOldOneKept},
        {"a view in the table's place",
         ChangeTheStore({"ALTER TABLE prefs RENAME TO kept", "CREATE VIEW prefs AS SELECT key, value FROM kept"}),
         table, Goal::Home, true, 1, IsCleanAndTheOldOneKept},
        {"a table with a constraint of its own",
         ChangeTheStore({"ALTER TABLE prefs RENAME TO old",
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(length(value) < 100000))",
                         "INSERT INTO prefs SELECT * FROM old", "DROP TABLE old"}),
         table, Goal::Home, true, 1, IsCleanAndTheOldOneKept},
        {"another table", ChangeTheStore({"CREATE TABLE other(x)"}), table, Goal::Home, true, 1,
         IsCleanAndTheOldOneKept},
        {"a record stored as an integer", ChangeTheStore({"UPDATE prefs SET value = 5 WHERE key = 'GamePref'"}),
         "GamePref cannot be read", Goal::LevelOne, false, 1,
         [](BadInputTest&) { EXPECT_EQ(Prefs::GetString("GamePref.unreadable"), "5"); }},
        {"a plain key beyond 32 bits",
         ChangeTheStore({"INSERT OR REPLACE INTO prefs VALUES('AdsRemoved', 4294967297)"}),
         "The stored AdsRemoved is 4294967297", Goal::Home, true, 1,
         [](BadInputTest&) { EXPECT_FALSE(AdsManager::Ins()->AdsRemoved()); }},
    };
    for (const Case& c : cases) Run(c);
}

/*
 * Checks how a record travels between its stored JSON text and memory, and when PrefsSaver writes
 * it. ReadAndSave puts a text in the store, lets the first use of NotesPref read it, saves, and
 * returns what was written, so one comparison covers both directions. A restart drops the records
 * in memory while the store stays, which is how the tests tell saved values from unsaved ones.
 * Refused texts and members show up as errors in the log.
 */
#include <gmock/gmock.h>

#include "core/records/PrefBase.h"
#include "core/records/SerializedDictionary.h"
#include "platform/text.h"
#include "shell/GamePref.h"
#include "shell/PrefsSaver.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class NotesPref : public PrefBase<NotesPref> {
public:
    static constexpr const char* FullName = "Tests.NotesPref";

    int Stars = 3;
    // Counts the runs of Init: 1 marks a record made afresh, 0 one read from a stored text that
    // lacks this member.
    int Inits = 0;
    IntByInt Scores;

    // The order of the visits is the order of the members in the written text.
    void Members(auto& visit) {
        visit("Stars", Stars);
        visit("Inits", Inits);
        visit("Scores", Scores);
    }

protected:
    void Init() override { ++Ins().Inits; }
};

// Reads the record from `stored` in a new run, saves, and gives the text written.
std::string ReadAndSave(TestWorld& world, const std::string& stored) {
    world.Restart();
    world.Logs().Clear();
    SpawnRecordManagers();
    // Has to come before the first Ins() of the run, which reads the store.
    Prefs::SetString(NotesPref::FullName, stored);
    NotesPref::Ins();
    PrefsSaver::Ins()->Save();
    world.Restart();
    return Prefs::GetString(NotesPref::FullName);
}

}  // namespace

TEST(StoredRecord, ReadsWhatItCanOfTheStoredText) {
    struct Case {
        const char* stored;
        const char* written;
        const char* error = nullptr;
    };
    // Keys and values pair up by position. Keys 3, 1, 2 with values 10, 20 leave key 2 without a
    // value, so it is dropped; keys 5, 5 give one entry with the later value, 2. A key that cannot
    // be read takes its value with it: "x" at index 1 also loses the 8.
    const Case cases[] = {
        {R"({"Old":1,"Stars":5})", R"({"Stars":5,"Inits":0,"Scores":{"keys":[],"values":[]}})"},
        {R"({"Scores":{"keys":[3,1,2],"values":[10,20]}})",
         R"({"Stars":3,"Inits":0,"Scores":{"keys":[3,1],"values":[10,20]}})"},
        {R"({"Scores":{"keys":[5,5],"values":[1,2]}})", R"({"Stars":3,"Inits":0,"Scores":{"keys":[5],"values":[2]}})"},
        {R"({"Stars":"many","Scores":{"keys":[1],"values":[2]}})",
         R"({"Stars":3,"Inits":0,"Scores":{"keys":[1],"values":[2]}})", "Stars"},
        {R"({"Scores":{"keys":[0,"x",2],"values":[7,8,9]}})",
         R"({"Stars":3,"Inits":0,"Scores":{"keys":[0,2],"values":[7,9]}})", "Scores.keys.1"},
    };
    TestWorld world;
    for (const Case& each : cases) {
        EXPECT_EQ(ReadAndSave(world, each.stored), each.written);
        if (each.error) {
            EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr(each.error)));
        } else {
            EXPECT_THAT(world.Logs().Errors(), IsEmpty());
        }
    }
}

TEST(StoredRecord, UnreadableTextGivesAFreshRecordAndIsKept) {
    TestWorld world;
    struct Case {
        const char* stored;
        const char* keptAs;
    };
    for (const Case c :
         {Case{R"({"Stars":5,"Ini)", ".unreadable"}, Case{"", ".unreadable2"}, Case{"[5]", ".unreadable3"}}) {
        EXPECT_EQ(ReadAndSave(world, c.stored), R"({"Stars":3,"Inits":1,"Scores":{"keys":[],"values":[]}})");
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr(NotesPref::FullName)));
        EXPECT_EQ(Prefs::GetString(NotesPref::FullName + std::string(c.keptAs), "lost"), c.stored);
    }
}

TEST(StoredRecord, ARefusedMemberKeepsTheStoredTextAsideInABoundedFewNumberedCopies) {
    TestWorld world;
    for (int run = 1; run <= 7; ++run) {
        const std::string stored = R"({"Stars":"run )" + std::to_string(run) + R"("})";
        EXPECT_EQ(ReadAndSave(world, stored), R"({"Stars":3,"Inits":0,"Scores":{"keys":[],"values":[]}})");
        // Runs 1 to 4 each keep a copy under a name of their own. Run 5 takes the number 5, and
        // runs 6 and 7 overwrite it, so five copies are the limit.
        const std::string keptAs = run == 1 ? ".unreadable" : ".unreadable" + std::to_string(std::min(run, 5));
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("kept as Tests.NotesPref" + keptAs)));
        EXPECT_EQ(Prefs::GetString(NotesPref::FullName + keptAs), stored);
    }
    EXPECT_EQ(Prefs::GetString("Tests.NotesPref.unreadable"), R"({"Stars":"run 1"})");
    EXPECT_EQ(Prefs::GetString("Tests.NotesPref.unreadable4"), R"({"Stars":"run 4"})");
    EXPECT_FALSE(Prefs::HasKey("Tests.NotesPref.unreadable6"));
}

// What another program filled the store with: a million members, or a million keys in a stored dictionary, are read
// in one pass, by the rules of small ones. A repeated name keeps its first place and takes its last value; of two equal
// keys the later wins, in the place of the first.
TEST(StoredRecord, AMillionMembersOrKeysAreReadInOnePass) {
    constexpr int Count = 1'000'000;
    std::string stored = R"({"Stars":4,)";
    for (int i = 0; i < Count; ++i) stored += Format(R"("m{0}":0,)", i);
    stored += R"("Scores":{"keys":[)";
    for (int i = 0; i < Count; ++i) stored += Format("{0},", i);
    // Key 0 comes a second time at the end, with value -1, so the count stays at one million and
    // the first entry reads (0, -1).
    stored += R"(0],"values":[)";
    for (int i = 0; i < Count; ++i) stored += Format("{0},", i + 1);
    stored += R"(-1]},"Stars":6})";

    TestWorld world;
    SpawnRecordManagers();
    Prefs::SetString(NotesPref::FullName, stored);
    const NotesPref& record = NotesPref::Ins();
    EXPECT_EQ(record.Stars, 6);
    EXPECT_EQ(record.Scores.Count(), Count);
    EXPECT_EQ(*record.Scores.begin(), std::make_pair(0, -1));
    EXPECT_EQ(record.Scores.GetValueOrDefault(Count - 1), Count);
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST(PrefsSaver, WritesOnPauseButNotOnResume) {
    TestWorld world;
    SpawnRecordManagers();
    NotesPref::Ins().Stars = 4;
    Application::NotifyPause(false);
    EXPECT_FALSE(Prefs::HasKey(NotesPref::FullName));
    EXPECT_TRUE(GamePref::Ins().IsFirstAppOpen);

    Application::NotifyPause(true);
    // Changed after the pause had saved and lost in the restart, so 4 comes back.
    NotesPref::Ins().Stars = 5;
    world.Restart();
    SpawnRecordManagers();
    EXPECT_EQ(NotesPref::Ins().Stars, 4);
    // The stored 1 was read back; another run of Init would have made it 2.
    EXPECT_EQ(NotesPref::Ins().Inits, 1);
    EXPECT_FALSE(GamePref::Ins().IsFirstAppOpen);
}

TEST(PrefsSaver, AQuitSavesAfterItsHandlersEvenWhenOneFails) {
    TestWorld world;
    SpawnRecordManagers();
    PrefsSaver::Ins()->OnAppQuit.Add([] { NotesPref::Ins().Stars = 9; });
    // A handler that throws must not keep the save from happening, and the save has to hold the 9
    // set by the handler before it.
    PrefsSaver::Ins()->OnAppQuit.Add([] { throw std::runtime_error("broken handler"); });
    world.Quit();

    world.Restart();
    SpawnRecordManagers();
    EXPECT_EQ(NotesPref::Ins().Stars, 9);
    EXPECT_FALSE(GamePref::Ins().IsInterExit);
}

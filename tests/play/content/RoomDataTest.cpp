/*
 * Writes small room files and pictures into a folder and checks what RoomData::Load makes of them.
 * A room that can't be played gives a null pointer and one error line, while lesser faults are
 * logged and leave the room loaded. The fixture's Load clears the log first, so assertions on
 * errors and warnings concern the latest file alone. The JSON is put together from raw strings,
 * often around a shared minimal stage.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "play/content/RoomData.h"
#include "tests/support/TestWorld.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// A stage with one complete sticker, joined into the JSON wherever a room needs something to play.
const std::string Stage = R"({"Groups":[{"Stickers":[{"StickerSprite":"a.svg","OutlineSprite":"a.svg"}]}]})";

class RoomDataTest : public testing::Test {
protected:
    RoomDataTest() {
        Files::Write(folder + "/a.svg", R"(<svg width="80" height="40"/>)");
        Files::Write(folder + "/b.svg", R"(<svg width="90" height="50"/>)");
        // This picture does exist, one folder above the room's, so a room naming it is refused for
        // the path and not for a missing file.
        Files::Write(world.DataFolder() + "/outside.svg", R"(<svg width="10" height="10"/>)");
    }

    RoomDataPtr Load(const std::string& text) {
        world.Logs().Clear();
        Files::Write(folder + "/room.json", text);
        return RoomData::Load(folder + "/room.json");
    }

    TestWorld world;
    // Built from world, which must therefore be declared first.
    const std::string folder = world.DataFolder() + "/bundle";
};

}  // namespace

TEST_F(RoomDataTest, ReadsItsFieldsAndGivesAbsentOnesTheirDefaults) {
    const RoomDataPtr room = Load(R"({"PatternTopColor":[0.5,0,1,0.25],"BoxSize":[3,4],"RoomSprite":"b.svg",
        "Envs":[{"Type":2,"Pos":[1,2,3],"Template":"a.svg","Prefab":"Cloud"}],
        "Stages":[)" + Stage + R"(,{"Groups":[
            {"Stickers":[{"StickerSprite":"a.svg","OutlineSprite":"b.svg","StickDirection":5,"SameAnimIndexes":[2]}]},
            {}, {"Stickers":[{"StickerSprite":"b.svg","OutlineSprite":"a.svg"}]}]}]})");
    ASSERT_TRUE(room);
    EXPECT_THAT(world.Logs().Warnings(), IsEmpty());
    EXPECT_EQ(room->PatternTopColor, Color(0.5f, 0, 1, 0.25f));
    EXPECT_EQ(room->PatternBotColor, Color::White());
    EXPECT_EQ(room->BoxSize, Vector2(3, 4));
    EXPECT_EQ(room->RoomScale, 1);
    EXPECT_FALSE(room->AnimationDataAsset);
    EXPECT_EQ(room->Envs.at(0).Type, EnvType::Base);
    EXPECT_EQ(room->Envs.at(0).Pos, Vector3(1, 2, 3));
    EXPECT_EQ(room->Envs.at(0).Prefab, "Cloud");

    const StickerData& sticker = room->Stages.at(1).Groups.at(0).Stickers.at(0);
    EXPECT_EQ(StickDirectionExtensions::GetVector2(sticker.StickDirection), Vector2(1, -1));
    EXPECT_THAT(sticker.SameAnimIndexes, ElementsAre(2));
    // Sprites read from the same file compare equal: b.svg is also RoomSprite, and a.svg is this
    // sticker's own picture. The file names a.svg as an outline more than once, but it is listed
    // once.
    EXPECT_THAT(room->GetOutlineSprites(), ElementsAre(room->RoomSprite, sticker.StickerSprite));
}

TEST_F(RoomDataTest, AnUnplayableRoomFailsWithOneLineNamingTheFileAndTheReason) {
    const std::string stages = R"("Stages":[)" + Stage + "," + Stage + "]}";
    // One full stage alone is too few, and so is an empty stage before a full one, whereas a full
    // stage followed by an empty one loads in the tests below: the last stage doesn't count as one
    // to play.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Stages":[)", "not valid JSON"},
        {"[]", "not an object"},
        {"{}", "no stage"},
        {R"({"Stages":[)" + Stage + "]}", "no stage"},
        {R"({"Stages":[{"Groups":[{}]},)" + Stage + "]}", "no stage"},
        {R"({"BoxPos":[1],)" + stages, "BoxPos"},
        {R"({"RoomSprite":"../outside.svg",)" + stages, "RoomSprite is not a path inside"},
        {R"({"AnimationDataAsset":"/etc/passwd",)" + stages, "AnimationDataAsset is not a path inside"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(Load(text)) << text;
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(AllOf(HasSubstr("bundle/room.json"), HasSubstr(reason))));
    }
}

TEST_F(RoomDataTest, AMissingSpriteIsAWarningNamingTheFieldAndTheStickerStaysPlayable) {
    const RoomDataPtr room = Load(R"({"Stages":[{"Groups":[{"Stickers":[{"StickerSprite":"gone.svg"}]}]},{}]})");
    ASSERT_TRUE(room);
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
    EXPECT_THAT(world.Logs().Warnings(), Contains(HasSubstr("Stages.0.Groups.0.Stickers.0.StickerSprite")));
    const StickerData& sticker = room->Stages[0].Groups[0].Stickers[0];
    // Both fields are filled, though one names a missing file and the other is absent, and what
    // fills them isn't listed among the outlines.
    EXPECT_TRUE(sticker.StickerSprite && sticker.OutlineSprite);
    EXPECT_THAT(room->GetOutlineSprites(), IsEmpty());
}

TEST_F(RoomDataTest, ALinkOfParentsThatClosesALoopIsDroppedWithOneLineAndTheRestKept) {
    const auto sticker = [](const std::string& parents) {
        return R"({"StickerSprite":"a.svg","OutlineSprite":"a.svg","ParentStickerIndexes":[)" + parents + "]}";
    };
    struct Case {
        std::vector<std::string> parents;  // of stickers 0, 1, 2 ...
        std::vector<std::vector<int>> kept;
        int errorLines;
    };
    // Links are taken in sticker order and the one that closes a loop goes: with 0 to 1, 1 to 2
    // and 2 to 0, sticker 2 loses its link. Repeats, a sticker naming itself and indexes outside
    // the list, such as 9 and -1, are kept as written; the one error in the last case is for the
    // link from 2 back to 1.
    const Case cases[] = {
        {{"1", "0"}, {{1}, {}}, 1},
        {{"1", "2", "0"}, {{1}, {2}, {}}, 1},
        {{"", "0,0", "1,0"}, {{}, {0, 0}, {1, 0}}, 0},
        {{"0,9,-1", "1,2", "1"}, {{0, 9, -1}, {1, 2}, {}}, 1},
    };
    for (const Case& c : cases) {
        std::string stickers;
        for (const std::string& parents : c.parents) stickers += (stickers.empty() ? "" : ",") + sticker(parents);
        const RoomDataPtr room = Load(R"({"Stages":[{"Groups":[{"Stickers":[)" + stickers + "]}]},{}]}");
        ASSERT_TRUE(room) << stickers;
        const auto& loaded = room->Stages[0].Groups[0].Stickers;
        for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(loaded[i].ParentStickerIndexes, c.kept[i]) << stickers;
        EXPECT_EQ(world.Logs().Errors().size(), static_cast<size_t>(c.errorLines)) << stickers;
    }
}

TEST_F(RoomDataTest, ARoomWithMoreStickersThanTheLimitIsRefusedNamingIt) {
    std::string stickers = R"({"StickerSprite":"a.svg","OutlineSprite":"a.svg"})";
    // With the sticker before the loop, this makes one more than the limit.
    for (int i = 1; i <= RoomData::MaxStickers; ++i)
        stickers += R"(,{"StickerSprite":"a.svg","OutlineSprite":"a.svg"})";
    EXPECT_FALSE(Load(R"({"Stages":[{"Groups":[{"Stickers":[)" + stickers + "]}]},{}]}"));
    EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("more than the 1000 a room may have")));
}

TEST_F(RoomDataTest, APositionOrSizeOutOfReachIsRefusedNamingItAndTheLimit) {
    // The sticker under test sits behind an empty group and an empty sticker, so the path in the
    // message must count those too: group 1, sticker 1.
    const auto withSticker = [](const std::string& members) {
        return R"({"Stages":[{"Groups":[{},{"Stickers":[{},{"StickerSprite":"a.svg","OutlineSprite":"a.svg",)" +
               members + R"(}]}]},{}]})";
    };
    const std::string stages = R"("Stages":[)" + Stage + "," + Stage + "]}";
    const std::pair<std::string, const char*> cases[] = {
        {withSticker(R"("LocalPos":[3e38,0])"), "Stages.0.Groups.1.Stickers.1.LocalPos"},
        {withSticker(R"("TweezersPos":[0,-1000.5])"), "Stages.0.Groups.1.Stickers.1.TweezersPos"},
        {R"({"BoxSize":[2001,1],)" + stages, "BoxSize"},
        {R"({"CompletePos":[0,-5000],)" + stages, "CompletePos"},
        {R"({"Envs":[{"Pos":[0,0,1e30]}],)" + stages, "Envs.0.Pos"},
    };
    for (const auto& [text, way] : cases) {
        EXPECT_FALSE(Load(text)) << text;
        EXPECT_THAT(world.Logs().Errors(),
                    ElementsAre(AllOf(HasSubstr(way), HasSubstr("beyond the 1000 world units a room may reach"))));
    }
    // Exactly 1000 in either direction is still allowed.
    EXPECT_TRUE(Load(withSticker(R"("LocalPos":[-1000,1000],"TweezersPos":[999,0])")));
}

TEST_F(RoomDataTest, AFileOverTheLimitIsRefusedUnreadWithOneLine) {
    // Trailing blanks are valid in JSON, so size is the only ground for refusing this otherwise
    // playable room.
    const std::string huge(RoomData::MaxFileBytes + 1, ' ');
    EXPECT_FALSE(Load(R"({"Stages":[)" + Stage + "," + Stage + "]}" + huge));
    EXPECT_THAT(world.Logs().Errors(),
                ElementsAre(AllOf(HasSubstr("room.json has"), HasSubstr("more than the 16 MB"))));

    // A file beside it stands for a missing one.
    Files::Write(folder + "/big.svg", R"(<svg width="80" height="40"/>)" + huge);
    // An oversized picture costs an error line and leaves RoomSprite null, but the room still
    // loads.
    const RoomDataPtr room = Load(R"({"RoomSprite":"big.svg","Stages":[)" + Stage + "," + Stage + "]}");
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->RoomSprite);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre(AllOf(HasSubstr("big.svg has"), HasSubstr("more than the 16 MB"))));
}

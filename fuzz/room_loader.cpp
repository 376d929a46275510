// Room loader: any text as a room file, in a folder that holds two sprites and an animation.
#include <algorithm>
#include <cmath>

#include "fuzz/FuzzCheck.h"
#include "platform/files.h"
#include "play/content/RoomData.h"
#include "tests/support/TestWorld.h"

namespace {

// The two sprites named here are the files that Fixture writes, and "head" hangs on "body", so the
// animation resolves within the folder.
constexpr const char* Animation = R"({"Parts":[{"Name":"body","Sprite":"a.svg","Parent":""},
    {"Name":"head","Sprite":"b.svg","Parent":"body","Position":[0,0.5]}],
    "Clips":[{"Name":"animation","Duration":1.0,"Events":[]}]})";

// Built once and kept for all inputs, so only room.json changes between them. `world` stands
// before `folder` because members are initialised in that order and the folder's path is asked of
// the world.
struct Fixture {
    TestWorld world;
    std::string folder = world.DataFolder() + "/bundle";

    Fixture() {
        Files::Write(folder + "/a.svg", R"(<svg width="80" height="40"><rect width="80" height="40"/></svg>)");
        Files::Write(folder + "/b.svg", R"(<svg width="90" height="50"><circle cx="45" cy="25" r="20"/></svg>)");
        Files::Write(folder + "/anim.json", Animation);
    }
};

// One group with a sticker is enough; a stage with no groups, or with empty ones only, gives
// false.
bool HasStickers(const StickerStageData& stage) {
    return std::ranges::any_of(stage.Groups, [](const StickerGroupData& group) { return !group.Stickers.empty(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    const std::string path = fixture.folder + "/room.json";
    Files::Write(path, std::string(Fuzz::Text(data, size)));
    // Clears what earlier inputs logged, so the errors counted below belong to this load alone.
    fixture.world.Logs().Clear();

    RoomDataPtr room;
    try {
        room = RoomData::Load(path);
    } catch (...) {
        Fuzz::Expect(false, "an exception left the loader");
    }
    const std::vector<std::string> errors = fixture.world.Logs().Errors();
    // A linked file that cannot be read, such as an animation, has a line of its own that names it.
    for (const std::string& error : errors) {
        Fuzz::Expect(error.find(fixture.folder) != std::string::npos,
                     "every error line names the room file or a file beside it");
    }
    if (!room) {
        // An error about the room starts with the full path of room.json, while one about a linked
        // file such as anim.json may share only the folder. Several linked files may therefore
        // fail without upsetting the count of one.
        const auto aboutTheRoom = [&](const std::string& error) { return error.starts_with(path); };
        Fuzz::Expect(std::ranges::count_if(errors, aboutTheRoom) == 1, "a failed load logs one line about the room");
        return 0;
    }
    // The last stage is left out of the search as the premium one. The test for emptiness must
    // come first, since end() - 1 is not valid on an empty vector. A room with a single stage
    // leaves nothing to search and fails.
    Fuzz::Expect(!room->Stages.empty() && std::any_of(room->Stages.begin(), room->Stages.end() - 1, HasStickers),
                 "a loaded room has a stage to play besides the premium stage");
    for (const StickerStageData& stage : room->Stages) {
        for (const StickerGroupData& group : stage.Groups) {
            for (const StickerData& sticker : group.Stickers) {
                Fuzz::Expect(sticker.StickerSprite && sticker.OutlineSprite, "every sticker has its two sprites");
                // Comparisons with NaN are false, so a position that is not a number fails here
                // just like one too far out.
                Fuzz::Expect(std::fabs(sticker.LocalPos.x) <= RoomData::MaxWorldUnits &&
                                 std::fabs(sticker.LocalPos.y) <= RoomData::MaxWorldUnits,
                             "every sticker lies within reach");
            }
        }
    }
    return 0;
}

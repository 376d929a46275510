#include "play/content/RoomData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/records.h"
#include "platform/text.h"

namespace {

constexpr const char* PlaceholderSvg =
    R"(<svg width="100" height="100"><rect width="100" height="100" rx="24" fill="#c8c0b8"/></svg>)";

// Rooms are downloaded, so a file may be of any size: one that is too large is refused, with one line, unread.
bool IsSmallEnough(const std::string& path) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    // On failure file_size returns the largest possible number, so the error has to be tested
    // first, or a missing file would be reported as too large. Such a file passes here and is left
    // to the code that opens it.
    if (error || bytes <= static_cast<std::uintmax_t>(RoomData::MaxFileBytes)) return true;
    Log::Error(Format("{0} has {1} bytes, more than the {2} MB a room's file may have; it is not read", path,
                      std::to_string(bytes), RoomData::MaxFileBytes >> 20));
    return false;
}

// Reads a member that names a file beside the room file. Rooms are downloaded, so the name may not lead elsewhere.
template <class T>
bool ReadLinkedAsset(const RecordReader& reader, std::shared_ptr<const T>& asset) {
    std::string name;
    if (!reader.Read(name)) return false;
    // An empty name means that the member has no asset, which is allowed and earns no warning.
    if (name.empty()) return true;
    const std::optional<std::string> path = Files::PathInside(Files::FolderOf(reader.SourceName()), name);
    if (!path) return reader.Reject("a path inside the room's folder");
    // A missing or oversized file leaves the asset empty and costs a warning, not the room; a name
    // that leads out of the folder is rejected instead.
    if (Files::Exists(*path) && IsSmallEnough(*path)) asset = T::Load(*path);
    if (!asset) Log::Warning(Format("{0}: {1} '{2}' is missing", reader.SourceName(), reader.Path(), name));
    return true;
}

bool IsWithinReach(std::initializer_list<float> coordinates) {
    // Exactly 1000 is still within reach. A NaN fails the comparison and so counts as out of
    // reach.
    return std::ranges::all_of(coordinates, [](float each) { return std::fabs(each) <= RoomData::MaxWorldUnits; });
}

bool IsWithinReach(Vector2 value) { return IsWithinReach({value.x, value.y}); }

bool IsWithinReach(Vector3 value) { return IsWithinReach({value.x, value.y, value.z}); }

// The first position or size of the room that lies out of reach, by its way from the top of the file.
std::optional<std::string> FindOutOfReach(const RoomData& room) {
    for (const auto& [name, value] : {std::pair{"BoxPos", room.BoxPos}, std::pair{"BoxSize", room.BoxSize},
                                      std::pair{"RoomPos", room.RoomPos}, std::pair{"CompletePos", room.CompletePos}}) {
        if (!IsWithinReach(value)) return name;
    }
    for (size_t s = 0; s < room.Stages.size(); ++s) {
        for (size_t g = 0; g < room.Stages[s].Groups.size(); ++g) {
            const auto& stickers = room.Stages[s].Groups[g].Stickers;
            for (size_t k = 0; k < stickers.size(); ++k) {
                // Indexes count from 0 within their parent, as in
                // Stages.0.Groups.2.Stickers.5.LocalPos, so this is not the sticker's Id.
                const std::string way = Format("Stages.{0}.Groups.{1}.Stickers.{2}.", s, g, k);
                if (!IsWithinReach(stickers[k].LocalPos)) return way + "LocalPos";
                if (!IsWithinReach(stickers[k].TweezersPos)) return way + "TweezersPos";
            }
        }
    }
    for (size_t e = 0; e < room.Envs.size(); ++e) {
        if (!IsWithinReach(room.Envs[e].Pos)) return Format("Envs.{0}.Pos", e);
    }
    return std::nullopt;
}

bool HasStickers(const StickerStageData& stage) {
    return std::ranges::any_of(stage.Groups, [](const StickerGroupData& group) { return !group.Stickers.empty(); });
}

// Play cannot do without a sticker's two sprites, and a plain shape still lets the player finish the room.
void StandInForMissingSprites(StickerData& sticker, int id, const std::string& path) {
    if (!sticker.StickerSprite) {
        Log::Warning(Format("{0}: sticker {1} has no StickerSprite; a plain shape stands in", path, id));
        sticker.StickerSprite = Sprite::Create(Texture::FromSvg(PlaceholderSvg));
    }
    // Comes after the check of StickerSprite, which is set by now, so the outline cannot end up
    // empty.
    if (!sticker.OutlineSprite) {
        Log::Warning(Format("{0}: sticker {1} has no OutlineSprite; its own sprite stands in", path, id));
        sticker.OutlineSprite = sticker.StickerSprite;
    }
}

// Position in the result is the sticker's Id: if the first stage holds groups of 3 and 2 stickers,
// the second stage starts at Id 5. The pointers lead into the room's own vectors and hold only
// while none of these gains or loses elements.
std::vector<StickerData*> StickersById(RoomData& room) {
    std::vector<StickerData*> stickers;
    for (StickerStageData& stage : room.Stages) {
        for (StickerGroupData& group : stage.Groups) {
            for (StickerData& sticker : group.Stickers) stickers.push_back(&sticker);
        }
    }
    return stickers;
}

// Drops each parent link that closes a loop, which would leave stickers that can never be placed. Links out of
// range and a sticker's link to itself are left to play, which ignores them.
void BreakParentLoops(const std::vector<StickerData*>& stickers, const std::string& path) {
    // Walks the links depth first with its own stack, so long chains do not deepen the call stack.
    // Open marks the stickers on the current path and Done those whose links have all been
    // followed; a link to an Open sticker closes a loop. With 0 waiting for 1, 1 for 2 and 2 for
    // 0, the walk from 0 reaches 2 and drops its link to 0, while the other two links stay.
    const int count = static_cast<int>(stickers.size());
    enum class Mark { None, Open, Done };
    std::vector<Mark> marks(count, Mark::None);
    struct Step {
        int sticker;
        size_t link = 0;
    };
    std::vector<Step> walk;
    for (int start = 0; start < count; ++start) {
        if (marks[start] != Mark::None) continue;
        marks[start] = Mark::Open;
        walk.push_back({start});
        while (!walk.empty()) {
            Step& step = walk.back();
            std::vector<int>& parents = stickers[step.sticker]->ParentStickerIndexes;
            if (step.link == parents.size()) {
                marks[step.sticker] = Mark::Done;
                walk.pop_back();
                continue;
            }
            const int parent = parents[step.link];
            // A Done parent cannot lead back to the current path, since whatever it reaches was
            // followed to the end before.
            if (parent < 0 || parent >= count || parent == step.sticker || marks[parent] == Mark::Done) {
                ++step.link;
            } else if (marks[parent] == Mark::Open) {
                Log::Error(Format("{0}: sticker {1} waits for sticker {2}, which waits for it; the link is ignored",
                                  path, step.sticker, parent));
                // The next link moves into this slot, so step.link stays as it is; advancing it
                // would skip that link.
                parents.erase(parents.begin() + static_cast<std::ptrdiff_t>(step.link));
            } else {
                // Has to come before push_back, which may move the stack's storage and leave step
                // dangling.
                ++step.link;
                marks[parent] = Mark::Open;
                walk.push_back({parent});
            }
        }
    }
}

}  // namespace

// This overload and the next share one template, which deduces the asset type from the pointer and
// calls that type's own Load.
static bool ReadJson(const RecordReader& reader, SpritePtr& sprite) { return ReadLinkedAsset(reader, sprite); }

static bool ReadJson(const RecordReader& reader, SkeletonDataPtr& animation) {
    return ReadLinkedAsset(reader, animation);
}

RoomDataPtr RoomData::Load(const std::string& path) {
    if (!IsSmallEnough(path)) return nullptr;
    const std::optional<Json> json = Records::ParseFile(path);
    if (!json) return nullptr;

    const auto room = std::make_shared<RoomData>();
    RecordSource source{path};
    RecordReader(*json, source).Read(*room);
    const std::vector<StickerData*> stickers = StickersById(*room);
    // The last stage is left out because it is the premium one, so a room with a single stage is
    // refused even if it has stickers. The test for an empty list must come first, as end() - 1
    // needs at least one element.
    if (room->Stages.empty() || std::none_of(room->Stages.begin(), room->Stages.end() - 1, HasStickers)) {
        source.Problems.push_back("it has no stage to play besides the premium stage");
    }
    if (std::ssize(stickers) > MaxStickers) {
        source.Problems.push_back(
            Format("it has {0} stickers, more than the {1} a room may have", stickers.size(), MaxStickers));
    }
    if (const std::optional<std::string> far = FindOutOfReach(*room)) {
        source.Problems.push_back(
            Format("its {0} lies beyond the {1} world units a room may reach", *far, MaxWorldUnits));
    }
    if (!source.Problems.empty()) {
        // Only the first problem is logged, and those the reader found stand before the ones added
        // here.
        Log::Error(Format("{0} is not a playable room: {1}", path, source.Problems.front()));
        return nullptr;
    }

    for (size_t id = 0; id < stickers.size(); ++id) StandInForMissingSprites(*stickers[id], static_cast<int>(id), path);
    BreakParentLoops(stickers, path);
    return room;
}

std::vector<SpritePtr> RoomData::GetOutlineSprites() const {
    std::vector<SpritePtr> outlines;
    // Guards back(), which may not be called on an empty vector; a RoomData that did not come from
    // Load can have no stages.
    if (Stages.empty()) return outlines;
    for (const StickerGroupData& group : Stages.back().Groups) {
        for (const StickerData& sticker : group.Stickers) outlines.push_back(sticker.OutlineSprite);
    }
    return outlines;
}

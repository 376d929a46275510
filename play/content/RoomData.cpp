#include "play/content/RoomData.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/records.h"
#include "platform/text.h"

namespace {

constexpr const char* PlaceholderSvg =
    R"(<svg width="100" height="100"><rect width="100" height="100" rx="24" fill="#c8c0b8"/></svg>)";

// Reads a member that names a file beside the room file. Rooms are downloaded, so the name may not lead elsewhere.
template <class T>
bool ReadLinkedAsset(const RecordReader& reader, std::shared_ptr<const T>& asset) {
    std::string name;
    if (!reader.Read(name)) return false;
    if (name.empty()) return true;
    const std::optional<std::string> path = Files::PathInside(Files::FolderOf(reader.SourceName()), name);
    if (!path) return reader.Reject("a path inside the room's folder");
    if (Files::Exists(*path)) asset = T::Load(*path);
    if (!asset) Log::Warning(Format("{0}: {1} '{2}' is missing", reader.SourceName(), reader.Path(), name));
    return true;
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
    if (!sticker.OutlineSprite) {
        Log::Warning(Format("{0}: sticker {1} has no OutlineSprite; its own sprite stands in", path, id));
        sticker.OutlineSprite = sticker.StickerSprite;
    }
}

}  // namespace

static bool ReadJson(const RecordReader& reader, SpritePtr& sprite) { return ReadLinkedAsset(reader, sprite); }

static bool ReadJson(const RecordReader& reader, SkeletonDataPtr& animation) {
    return ReadLinkedAsset(reader, animation);
}

RoomDataPtr RoomData::Load(const std::string& path) {
    const std::optional<Json> json = Records::ParseFile(path);
    if (!json) return nullptr;

    const auto room = std::make_shared<RoomData>();
    RecordSource source{path};
    RecordReader(*json, source).Read(*room);
    if (room->Stages.empty() || std::none_of(room->Stages.begin(), room->Stages.end() - 1, HasStickers)) {
        source.Problems.push_back("it has no stage to play besides the premium stage");
    }
    if (!source.Problems.empty()) {
        Log::Error(Format("{0} is not a playable room: {1}", path, source.Problems.front()));
        return nullptr;
    }

    int id = 0;
    for (StickerStageData& stage : room->Stages) {
        for (StickerGroupData& group : stage.Groups) {
            for (StickerData& sticker : group.Stickers) StandInForMissingSprites(sticker, id++, path);
        }
    }
    return room;
}

std::vector<SpritePtr> RoomData::GetOutlineSprites() const {
    std::vector<SpritePtr> outlines;
    if (Stages.empty()) return outlines;
    for (const StickerGroupData& group : Stages.back().Groups) {
        for (const StickerData& sticker : group.Stickers) outlines.push_back(sticker.OutlineSprite);
    }
    return outlines;
}

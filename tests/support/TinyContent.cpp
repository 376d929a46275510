/*
 * Writes a small content folder to disk and keeps its catalogue in memory as `Catalog`. The
 * constructor adds the rooms first, then ships the catalogue and writes the configuration files. A
 * later SetBundleFile writes the bytes at once, but its change to the catalogue reaches the disk
 * only with PublishCatalog or ShipCatalog.
 */
#include "tests/support/TinyContent.h"

#include <algorithm>

#include "platform/content/Sha256.h"
#include "platform/files.h"
#include "platform/records.h"
#include "platform/text.h"
#include "play/content/LevelData.h"
#include "shell/GameConf.h"

namespace {

constexpr const char* Square = R"(<svg width="80" height="80"><rect width="80" height="80"/></svg>)";

std::string BundleName(int room) { return Format("room{0}", room); }

}  // namespace

TinyContent::TinyContent(int roomCount) {
    GameConf conf;
    std::vector<LevelData> levels;
    for (int room = 0; room < roomCount; ++room) {
        AddRoom(room);
        conf.LevelConfigArray.LevelConfigs.push_back({.Id = room});
        levels.push_back({.Id = room, .RoomDataReference = Reference(room)});
    }
    ShipCatalog();
    Files::Write(folder.Path() + "/confs.json", R"({"GameConf":)" + Records::ToJson(conf) + "}");
    Files::Write(folder.Path() + "/levels.json", R"({"levelDataArray":)" + Records::ToJson(levels) + "}");
    Files::Write(folder.Path() + "/settings.json", Files::Read(DefaultContentFolder() + "/settings.json").value());
}

// Room 2 gives the guid "guid2" and the key "room2/room".
ContentReference TinyContent::Reference(int room) { return {Format("guid{0}", room), BundleName(room) + "/room"}; }

std::string TinyContent::RoomJson(int stageIndex) {
    const std::string stage = R"({"Groups":[{"Stickers":[{"StickerSprite":"a.svg","OutlineSprite":"a.svg"}]}]})";
    // The doubled braces come out as single ones, and the same stage is put in twice.
    return Format(R"({{"StageIndex":{0},"Stages":[{1},{1}]}})", stageIndex, stage);
}

void TinyContent::SetBundleFile(int room, const std::string& name, const std::string& bytes) {
    Files::Write(Format("{0}/{1}/{2}", RemoteFolder(), BundleName(room), name), bytes);
    // The room's bundle must already be in `Catalog`; room 0 has none.
    std::vector<BundleFile>& files = std::ranges::find(Catalog.Bundles, BundleName(room), &ContentBundle::Name)->Files;
    // Dropping the entry of the same name first leaves one per file, with the size and hash of the
    // latest bytes.
    std::erase_if(files, [&](const BundleFile& file) { return file.Name == name; });
    files.push_back({name, static_cast<int>(bytes.size()), Sha256Hex(bytes)});
}

void TinyContent::PublishCatalog() const { Files::Write(RemoteFolder() + "/catalog.json", Records::ToJson(Catalog)); }

void TinyContent::ShipCatalog() const {
    PublishCatalog();
    Files::Write(folder.Path() + "/catalog.json", Records::ToJson(Catalog));
}

void TinyContent::AddRoom(int room) {
    const ContentReference reference = Reference(room);
    // The local room's entry names no bundle, and its files go straight into the content folder.
    if (room == 0) {
        Catalog.Entries.push_back({reference.Guid, reference.Key, "local/room.json"});
        Files::Write(folder.Path() + "/local/room.json", RoomJson(room));
        Files::Write(folder.Path() + "/local/a.svg", Square);
        return;
    }
    Catalog.Entries.push_back({reference.Guid, reference.Key, "room.json", BundleName(room)});
    // The bundle is listed before its files, because SetBundleFile looks it up by name.
    Catalog.Bundles.push_back({BundleName(room)});
    SetBundleFile(room, "room.json", RoomJson(room));
    SetBundleFile(room, "a.svg", Square);
}

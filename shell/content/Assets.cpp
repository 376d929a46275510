/*
 * Turns a position in the level order into a catalogue entry and loads the room of that entry. A
 * loaded room is cached under its level index, and asking for a level other than the current one
 * releases the current one first.
 */
#include "shell/content/Assets.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/text.h"
#include "shell/GameConf.h"

LevelData* Assets::GetLevelData(int levelIndex) {
    const LevelConfig* level = GameConf::Ins().FindLevelConfig(levelIndex);
    if (!level) return nullptr;
    const int id = level->Id;
    // Tries the slot numbered like the id before searching: id 7 is taken from slot 7 if the entry
    // there has Id 7, and is looked up in the whole array otherwise.
    const bool isAtItsId = id >= 0 && id < LevelCount() && levelDataArray[id].Id == id;
    return isAtItsId ? &levelDataArray[id] : GetLevelDataWithId(id);
}

LevelData* Assets::GetLevelDataWithId(int id) {
    const auto entry = std::ranges::find(levelDataArray, id, &LevelData::Id);
    return entry == levelDataArray.end() ? nullptr : &*entry;
}

Task<RoomDataPtr> Assets::GetRoomData(int levelIndex) {
    if (_roomDataCache.contains(levelIndex)) co_return _roomDataCache.at(levelIndex);
    if (levelIndex != currentLevelIndex) {
        ReleaseAssetLevel(currentLevelIndex);
        // Set before the load is awaited, so that a load that ends late can tell that another
        // level has been asked for since.
        currentLevelIndex = levelIndex;
    }
    const LevelData* level = GetLevelData(levelIndex);
    if (!level) co_return nullptr;

    const Ref<Assets> self = this;
    const RoomDataPtr room = co_await Content::Load<RoomData>(level->RoomDataReference);
    if (!room) {
        Log::Error(Format("Load Room Data Failed at index {0}", levelIndex));
    } else if (self && levelIndex == currentLevelIndex) {
        _roomDataCache[levelIndex] = room;
    } else if (self) {
        // Another level was asked for meanwhile, when this one had nothing to release yet.
        ReleaseAssetLevel(levelIndex);
    }
    co_return room;
}

void Assets::ReleaseAssetLevel(int levelIndex) {
    if (const LevelData* level = GetLevelData(levelIndex)) {
        Content::Release(level->RoomDataReference);
        _roomDataCache.erase(levelIndex);
    }
}

std::vector<ContentReference> Assets::GetPackageDownaload(int currentId, int step) {
    std::vector<ContentReference> references;
    for (int i = 0; i < step; ++i) {
        // Positions past the end of the level order give null, so the list can be shorter than
        // `step`.
        const LevelData* level = GetLevelData(currentId + i);
        if (level && level->RoomDataReference.IsSet()) references.push_back(level->RoomDataReference);
    }
    return references;
}

#pragma once

#include <map>
#include <vector>

#include "core/SingletonComponent.h"
#include "play/content/LevelData.h"
#include "play/content/RoomData.h"

// The catalogue of rooms. It keeps the content of one level loaded at a time.
// A level index here is a position in the level order, `GameConf::LevelConfigArray`.
class Assets : public SingletonComponent<Assets> {
public:
    // Set by the scene builder.
    std::vector<LevelData> levelDataArray;

    int LevelCount() const { return static_cast<int>(levelDataArray.size()); }
    // Nothing outside the level order, or when the catalogue lacks that room. Entries live as long as this component.
    LevelData* GetLevelData(int levelIndex);
    LevelData* GetLevelDataWithId(int id);

    // Releases the level loaded before and loads this one. Empty when it has no entry or fails to load.
    Task<RoomDataPtr> GetRoomData(int levelIndex);
    void ReleaseAssetLevel(int levelIndex);

    // The room references of `step` levels from the index `currentId` on, leaving out levels that have none.
    std::vector<ContentReference> GetPackageDownaload(int currentId, int step);

private:
    std::map<int, RoomDataPtr> _roomDataCache;
    int currentLevelIndex = -1;
};

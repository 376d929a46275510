#pragma once

#include <map>
#include <string>

#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentReference.h"
#include "platform/engine.h"
#include "tests/support/TempFolder.h"

// A content folder of minimal rooms, for tests of loading and downloading. Room N has the Id N, stands at level
// index N, carries N as its `StageIndex`, and is the remote bundle "roomN"; room 0 is local.
class TinyContent {
public:
    explicit TinyContent(int roomCount);

    static ContentReference Reference(int room);
    static std::string RoomJson(int stageIndex);

    EngineOptions Options() const { return {.contentFolder = folder.Path()}; }
    std::string RemoteFolder() const { return folder.Path() + "/remote"; }

    // Puts a file into a room's bundle on the server and lists it in `Catalog`.
    void SetBundleFile(int room, const std::string& name, const std::string& bytes);
    // Writes `Catalog` to the server only, or to the game as well.
    void PublishCatalog() const;
    void ShipCatalog() const;

    ContentCatalog Catalog;

private:
    void AddRoom(int room);

    TempFolder folder;
};

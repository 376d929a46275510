#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/files/OwnFolder.h"
#include "platform/render/Picture.h"

// Rasters of the run's first frame kept in the data folder, so that a start shows its art without rasterising it.
// A file is named by the hash of what it was made from; a damaged or stale one is made again. Several threads may
// load and save at once; they leave whatever wrong thing stands in the folder's place, or in a file's, to
// `ForgetUnused`, which sets it aside on the frame's thread.
class RasterStore {
public:
    // The folder below the data folder, for the files that `--reset` removes.
    static constexpr const char* Folder = "cache/rasters";

    // Null when nothing usable is kept under `key`.
    std::optional<Picture> Load(const std::string& key);
    void Save(const std::string& key, const Picture& picture);
    // Removes what this run neither loaded nor saved, so the folder holds one start's art.
    void ForgetUnused();

private:
    static std::optional<OwnFolder> OpenFolder(OwnFolder::Wrong wrong);
    // The folder, opened once for every load and save of the run; null when it cannot be used as it stands.
    const OwnFolder* KeptFolder();

    void Use(const std::string& key);

    std::once_flag folderOnce;
    std::optional<OwnFolder> folder;
    std::mutex usedGuard;
    std::set<std::string> used;
};

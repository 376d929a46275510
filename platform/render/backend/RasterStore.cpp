#include "platform/render/backend/RasterStore.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/files.h"

namespace {
// Raw pixels: reading them back costs a copy, where any compression would cost most of what rasterising does.
constexpr char Magic[8] = {'T', 'R', 'A', 'S', 'T', 'E', 'R', '1'};

struct Header {
    char Magic[8];
    std::int32_t Width;
    std::int32_t Height;
};
}  // namespace

std::optional<Picture> RasterStore::Load(const std::string& key) {
    Use(key);
    const std::string path = PathOf(key);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    Header header;
    if (error || !file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || header.Width <= 0 || header.Height <= 0 ||
        size != sizeof header + std::uintmax_t{4} * header.Width * header.Height) {
        return std::nullopt;
    }
    // Straight into the picture: the rasters of a start are megabytes, and a copy of them is a cost of its own.
    Picture picture(header.Width, header.Height);
    const auto bytes = static_cast<std::streamsize>(picture.Pixels().size() * sizeof(Pixel));
    if (!file.read(reinterpret_cast<char*>(picture.Pixels().data()), bytes)) return std::nullopt;
    return picture;
}

void RasterStore::Save(const std::string& key, const Picture& picture) {
    Use(key);
    Header header{{}, picture.Width(), picture.Height()};
    std::memcpy(header.Magic, Magic, sizeof Magic);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(picture.Pixels().data()), picture.Pixels().size() * sizeof(Pixel));
    // A folder that cannot be written costs only the time saved at the next start.
    Files::Write(PathOf(key), bytes);
}

void RasterStore::ForgetUnused() {
    const std::lock_guard lock(usedGuard);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(Application::DataFolder()) / Folder;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (!used.contains(file.path().filename().string())) std::filesystem::remove(file.path(), error);
    }
}

void RasterStore::Use(const std::string& key) {
    const std::lock_guard lock(usedGuard);
    used.insert(key);
}

std::string RasterStore::PathOf(const std::string& key) const {
    return (std::filesystem::path(Application::DataFolder()) / Folder / key).string();
}

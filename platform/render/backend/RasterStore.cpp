#include "platform/render/backend/RasterStore.h"

#include <sys/stat.h>

#include <cstring>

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
    const OwnFolder* kept = KeptFolder();
    const FileDescriptor file = kept ? kept->OpenToRead(key, OwnFolder::Wrong::Refuse) : FileDescriptor();
    struct stat status;
    Header header;
    if (!file || fstat(file.Get(), &status) != 0 || !file.ReadExactly(&header, sizeof header)) return std::nullopt;
    if (std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || header.Width <= 0 || header.Height <= 0 ||
        static_cast<std::uintmax_t>(status.st_size) !=
            sizeof header + std::uintmax_t{4} * header.Width * header.Height) {
        return std::nullopt;
    }
    // Straight into the picture: the rasters of a start are megabytes, and a copy of them is a cost of its own.
    Picture picture(header.Width, header.Height);
    if (!file.ReadExactly(picture.Pixels().data(), picture.Pixels().size() * sizeof(Pixel))) return std::nullopt;
    return picture;
}

void RasterStore::Save(const std::string& key, const Picture& picture) {
    Use(key);
    Header header{{}, picture.Width(), picture.Height()};
    std::memcpy(header.Magic, Magic, sizeof Magic);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(picture.Pixels().data()), picture.Pixels().size() * sizeof(Pixel));
    // A folder that cannot be written costs only the time saved at the next start.
    if (const OwnFolder* kept = KeptFolder()) kept->Write(key, bytes, OwnFolder::Wrong::Refuse);
}

void RasterStore::ForgetUnused() {
    const std::lock_guard lock(usedGuard);
    // Opened again, since what stood in the folder's place is set aside here.
    const std::optional<OwnFolder> current = OpenFolder(OwnFolder::Wrong::SetAside);
    if (!current) return;
    for (const std::string& name : current->List()) {
        if (OwnFolder::IsKeptAside(name)) continue;
        if (current->KindOf(name) != OwnFolder::Kind::File) {
            current->SetAsideIfWrong(name);
        } else if (!used.contains(name)) {
            current->Remove(name);
        }
    }
}

std::optional<OwnFolder> RasterStore::OpenFolder(OwnFolder::Wrong wrong) {
    const std::optional<OwnFolder> data = OwnFolder::Open(Application::DataFolder());
    return data ? data->Folder(Folder, wrong) : std::nullopt;
}

const OwnFolder* RasterStore::KeptFolder() {
    std::call_once(folderOnce, [this] { folder = OpenFolder(OwnFolder::Wrong::Refuse); });
    return folder ? &*folder : nullptr;
}

void RasterStore::Use(const std::string& key) {
    const std::lock_guard lock(usedGuard);
    used.insert(key);
}

/*
 * Puts plain path strings in front of OwnFolder and std::filesystem, with errors turned into an
 * empty result or false, or dropped. Read chooses its way by the path: below the data folder it
 * goes through OwnFolder, elsewhere it opens the path directly. Write goes through an OwnFolder
 * opened on the file's parent, wherever that lies.
 */
#include "platform/files/Files.h"

#include <fcntl.h>

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/files/OwnFolder.h"

namespace fs = std::filesystem;

namespace {

// The name of the path below the folder, however either spells its steps.
std::optional<std::string> NameBelow(const std::string& folder, const std::string& path) {
    if (folder.empty()) return std::nullopt;
    const std::string base = fs::path(folder).lexically_normal(), whole = fs::path(path).lexically_normal();
    // The "/" after the base keeps a neighbour out: with the folder "/d/own", the path
    // "/d/./own/a/b" gives "a/b", but "/d/own2/a" goes on with "2" and gives nothing.
    if (!whole.starts_with(base) || base.ends_with('/') || whole.substr(base.size(), 1) != "/") return std::nullopt;
    return whole.substr(base.size() + 1);
}

}  // namespace

std::optional<std::string> Files::Read(const std::string& path) {
    if (const std::optional<std::string> name = NameBelow(Application::DataFolder(), path)) {
        const std::optional<OwnFolder> data = OwnFolder::Open(Application::DataFolder());
        return data ? data->Read(*name, OwnFolder::Wrong::Refuse) : std::nullopt;
    }
    // Never a FIFO or a device, which could block for ever.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    return file.IsFile() ? file.ReadToEnd() : std::nullopt;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    const fs::path file = path;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const std::optional<OwnFolder> folder = OwnFolder::Open(file.has_parent_path() ? file.parent_path() : ".");
    // A path that ends in "/" has an empty filename, which OwnFolder refuses.
    return folder && folder->Write(file.filename().string(), bytes, OwnFolder::Wrong::Refuse);
}

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

void Files::Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
}

std::string Files::FolderOf(const std::string& path) { return fs::path(path).parent_path(); }

std::optional<std::string> Files::PathInside(const std::string& folder, const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return std::nullopt;
    fs::path path = folder;
    for (const fs::path& step : fs::path(name)) {
        path /= step;
        std::error_code error;
        // Tested after each step, so that a link in the middle counts too. A step that does not
        // exist is no link and passes, which allows names of files yet to be made.
        if (step == ".." || fs::is_symlink(path, error)) return std::nullopt;
    }
    return path;
}

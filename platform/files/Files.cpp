#include "platform/files/Files.h"

#include <filesystem>
#include <fstream>

#include "platform/files/OwnFolder.h"

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    const fs::path file = path;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const std::optional<OwnFolder> folder = OwnFolder::Open(file.has_parent_path() ? file.parent_path() : ".");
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
        if (step == ".." || fs::is_symlink(path, error)) return std::nullopt;
    }
    return path;
}

#include "platform/files/Files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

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
    std::error_code error;
    fs::create_directories(FolderOf(path), error);

    const std::string draft = path + ".part" + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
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

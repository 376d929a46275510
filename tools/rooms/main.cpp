/*
 * Generates all content in memory first, then replaces what an earlier run left in the given
 * folder. A plan that breaks a rule throws before the disk is touched, and main turns the
 * exception into a message and exit code 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/rooms/output/ContentFiles.h"
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/ui/MapArt.h"
#include "tools/rooms/ui/TutorialArt.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode leaves line endings alone, so the bytes match the sizes and hashes listed for
    // the remote rooms.
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out errors that buffering would hide until the destructor, and a failed open
    // ends up here too.
    if (!(file << text).flush()) throw std::runtime_error("Cannot write " + path.string());
}

void Generate(const std::filesystem::path& content) {
    Files files = ContentFiles(AllRooms());
    files.merge(TutorialArt());
    files.merge(MapArtFiles());
    // An earlier run's folders go first, so that the sprite of a renamed sticker does not linger.
    if (std::filesystem::exists(content / "levels.json")) {
        for (const char* folder : {"rooms", "pictures", "remote", "ui/tutorial", "ui/map", "avatars"}) {
            std::filesystem::remove_all(content / folder);
        }
    }
    for (const auto& [name, text] : files) Write(content / name, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: generate_rooms CONTENT_FOLDER\n";
        return 2;
    }
    try {
        Generate(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

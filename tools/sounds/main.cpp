// Writes the game's sound effects and music: talvoren_sounds content/sounds

#include <filesystem>
#include <iostream>

#include "tools/sounds/Effects.h"
#include "tools/sounds/Music.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: talvoren_sounds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Taking an error code keeps create_directories from throwing. It is not checked, because a
    // missing folder makes the first WriteWav fail and be reported below.
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(folder, reportedByTheFirstWrite);

    auto sounds = Sounds::Effects();
    sounds.push_back({"music_home", Sounds::HomeMusic()});
    sounds.push_back({"music_game", Sounds::GameMusic()});
    for (const auto& sound : sounds) {
        const auto path = folder / (sound.Name + ".wav");
        if (!Sounds::WriteWav(path, sound.Samples)) {
            std::cerr << "Cannot write " << path << "\n";
            // Stops at the first failure, leaving files already written in place. Exit code 1
            // means a failed write, 2 wrong arguments.
            return 1;
        }
    }
    std::cout << "Wrote " << sounds.size() << " sounds to " << folder << "\n";
}

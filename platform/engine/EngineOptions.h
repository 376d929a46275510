#pragma once

#include <optional>
#include <string>

// The content folder of the source tree this program was built from.
std::string DefaultContentFolder();

// What a runner or a test decides for a whole run.
struct EngineOptions {
    // Where the player's data lives; made when missing.
    std::string dataFolder;
    std::string contentFolder = DefaultContentFolder();
    // The logical screen, in pixels.
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Seconds that every clock steps per frame; without it frames are measured.
    std::optional<double> fixedDelta;
    // Nobody is watching: there is no window.
    bool isHeadless = true;
    bool isDevelopmentBuild = false;
};

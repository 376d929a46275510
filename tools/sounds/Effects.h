#pragma once

#include <string>
#include <vector>

#include "tools/sounds/Wave.h"

namespace Sounds {

struct Effect {
    std::string Name;
    Wave Samples;
};

// Every sound effect of the game, in C major like the music they play over.
std::vector<Effect> Effects();

}  // namespace Sounds

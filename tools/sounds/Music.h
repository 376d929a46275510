#pragma once

#include "tools/sounds/Wave.h"

// The two looping tracks: a light marimba tune for the home screen, a slow music box for play.
namespace Sounds {

Wave HomeMusic();
Wave GameMusic();

}  // namespace Sounds

#pragma once

#include "platform/render.h"

namespace TextureScroll {

// Moves the material's texture offset on by `speed` (in sprite sizes per second) times this frame's scaled time.
void Advance(Material& material, Vector2 speed);

}  // namespace TextureScroll

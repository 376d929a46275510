#pragma once

#include "tools/rooms/draw/Art.h"
#include "tools/rooms/output/Files.h"

bool IsAnimated(const Art& art);

// "<name>.json" and a sprite for each of its parts. At rest they cover the sticker's own sprite exactly.
Files AnimationFiles(const std::string& name, const Art& art);

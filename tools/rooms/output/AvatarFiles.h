#pragma once

#include "tools/rooms/output/Files.h"

inline constexpr int AvatarCount = 8;

// The profile's avatars, "avatars/avatar_N.svg": an animal's portrait on a round badge of its own colour.
Files AvatarFiles();

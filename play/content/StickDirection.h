#pragma once

#include "platform/math.h"

// The edge or corner at which the fold of a sticker's stick effect is pinned.
enum class StickDirection { Left, TopLeft, Top, TopRight, Right, BottomRight, Down, BottomLeft };

namespace StickDirectionExtensions {

// From the sticker's centre towards that edge or corner, not normalised; zero for any other value.
Vector2 GetVector2(StickDirection direction);

}  // namespace StickDirectionExtensions

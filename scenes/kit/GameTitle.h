#pragma once

#include "scenes/kit/Placement.h"

namespace Kit {

// The emblem over the game's name, at the size of the loading screen. The emblem's foot is near the anchor.
RectTransform& AddGameTitle(Component& parent, Vector2 anchor = Anchor::Center);

}  // namespace Kit

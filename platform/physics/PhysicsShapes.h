#pragma once

#include <vector>

#include "platform/physics/Polygon.h"
#include "platform/render/Sprite.h"

namespace PhysicsShapes {

// The outlines of a sprite's opaque parts, in world units around its pivot, traced once per sprite and run.
// Empty for a null sprite, a clear one or a render target.
const std::vector<Path>& Of(const SpritePtr& sprite);

}  // namespace PhysicsShapes

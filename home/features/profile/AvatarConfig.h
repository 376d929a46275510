#pragma once

#include <vector>

#include "platform/render.h"

namespace HomeFeatures::Profile {

// The avatar pictures, by avatar index: the large one and the grid's thumbnail.
struct AvatarConfig {
    std::vector<SpritePtr> MainAvatarSprites;
    std::vector<SpritePtr> AvatarSprites;

    // The index itself when both arrays hold it, else 0 with a warning.
    int ValidIndex(int index) const;
    // Empty only when there are no pictures.
    SpritePtr MainSprite(int index) const;
    SpritePtr Thumbnail(int index) const;
};

}  // namespace HomeFeatures::Profile

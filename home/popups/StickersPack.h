#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/render.h"

class Image;

// A fixed number of stickers laid out together.
class StickersPack final : public Component {
public:
    // Set by the scene builder.
    std::vector<Image*> images;

    // Needs a sprite for every image.
    void Init(const std::vector<SpritePtr>& sprites);
};

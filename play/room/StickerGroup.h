#pragma once

#include <vector>

class Sticker;

// Stickers of a stage that belong together.
struct StickerGroup {
    std::vector<Sticker*> Stickers;

    void AppearAndStartAnim() const;
};

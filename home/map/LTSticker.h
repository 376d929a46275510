#pragma once

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

// A sticker of the level map: the room picture of a step or one of its stairs. It does not fold yet.
class LTSticker final : public Component {
public:
    // Set by the scene builder.
    Image* stickerImage = nullptr;
    SpritePtr outlineSprite;

    const SpritePtr& StickerSprite() const { return stickerImage->GetSprite(); }
    const SpritePtr& OutlineSprite() const { return outlineSprite; }
    // Folds the sticker on.
    void Stick() {}
};

#pragma once

#include "platform/engine.h"
#include "platform/render/Sprite.h"

// An invisible shape that shows or hides the sprite renderers beside and below it that ask for it.
class SpriteMask final : public Component {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }

private:
    SpritePtr sprite;
};

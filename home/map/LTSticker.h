#pragma once

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

class Star;

// A sticker of the level map: the room picture of a step or one of its stairs. It folds on through the map's
// `LTSticking`, whose texture it shows meanwhile.
class LTSticker final : public Component {
public:
    // Set by the scene builder.
    float shadowAlpha = 0.25f;
    float stickDuration = 0.5f;
    Image* stickerImage = nullptr;  // or else the image on this object
    RawImage* rawImage = nullptr;   // or else the first one among its children
    bool hasStarVfx = false;
    Prefab<Star> starTemplate;
    SpritePtr outlineSprite;

    const SpritePtr& StickerSprite() const { return stickerImage->GetSprite(); }
    const SpritePtr& OutlineSprite() const { return outlineSprite; }

    // Black and faint: the place where the sticker will go.
    void Shadow();
    void Colorful();
    // Folds the sticker on, then tells the level map.
    void Stick();

protected:
    void OnValidate() override;

private:
    void OnFolded();
};

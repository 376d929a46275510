#pragma once

#include "core/SingletonComponent.h"
#include "platform/render.h"

// The pulsing outline around the hinted sticker. There is one, so highlighting a sticker takes it from the last.
class StickerHighlighter final : public SingletonComponent<StickerHighlighter> {
public:
    // Set by the scene builder.
    float duration = 0.75f;
    SpriteMask* mask = nullptr;
    SpriteRenderer* outlineRenderer = nullptr;

    void Init(SpritePtr stickerSprite, SpritePtr outlineSprite, Transform& stickerTransform);
    void StartHighlight();
    // Only if that sticker is the highlighted one.
    void StopHighlight(const Transform& stickerTransform);
    void StopHighlight();

protected:
    void Awake() override;

private:
    void ClearOutline();

    Ref<Transform> parent;  // where it rests
    Ref<Transform> currentSticker;
};

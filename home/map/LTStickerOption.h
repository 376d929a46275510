#pragma once

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/ui.h"

class LTSticker;

// A map sticker's picture that drifts in on the wind as a physics body. The player picks it up, and dropped near its
// sticker it glides on and folds; dropped elsewhere it falls.
class LTStickerOption final : public Component,
                              public IPointerDownHandler,
                              public IDragHandler,
                              public IPointerUpHandler {
public:
    // Set by the scene builder.
    float baseScale = 0.6f;
    float moveUpDuration = 0.5f;
    float touchDistance = 6;  // how far above the pointer a picked-up option is held, in world units
    float snapThreshold = 1;
    float spawnDuration = 2;
    Vector2 windForce{-1, 0};
    Transform* _transform = nullptr;
    Rigidbody2D* rb = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    SpriteRenderer* outlineRenderer = nullptr;
    PolygonCollider2D* polygonCollider = nullptr;

    // Takes the sticker's pictures and outline, and waits, still and unseen, for Spawn.
    void Init(LTSticker& sticker);
    // Grows in and lets the wind take it.
    void Spawn();

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    Ref<LTSticker> Sticker() const { return sticker; }

private:
    // The pointer on the world's z = 0 plane.
    static Vector3 PointerInWorld(const PointerEventData& event);
    void PlaceAtTouch();
    void StopBody();

    float targetScale = 1;
    Vector3 offset;
    Vector3 touchPos;
    Sequence sequence;
    Ref<LTSticker> sticker;
};

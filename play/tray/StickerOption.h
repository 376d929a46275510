#pragma once

#include <vector>

#include "core/PooledComponent.h"
#include "platform/ui.h"

class Sticker;
class StickerScrollView;
class X;

// One sticker of the tray. A sideways drag on it scrolls the tray; any other lifts it, to be dropped on the board.
// StickerOption.cpp holds its look and its hint, StickerOptionDrag.cpp the gesture and the drop.
class StickerOption : public PooledComponent<StickerOption>,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    enum class Direction { None, Horizontal, Vertical };

    // Set by the scene builder.
    float padding = 50.0f;
    float height = 250.0f;
    float distanceThreshold = 400.0f;  // the lift over which the sticker grows to its size on the board
    float touchDistance = 400.0f;      // how far above the finger a lifted sticker is held
    float dragThreshold = 10.0f;
    float maxScale = 1.25f;
    float hintDuration = 0.75f;
    float dragDirectionRatio = 1.5f;
    Ref<RectTransform> stickerTransform;
    Ref<RectTransform> outlineTransform;
    Ref<RectTransform> stickerHolder;
    Ref<RectTransform> dragHolder;
    Ref<Image> mainImage;
    Ref<Image> stickerImage;
    Ref<Image> outlineImage;
    Prefab<X> xTemplate;
    Color hintColor;

    void Init(StickerScrollView& list, Sticker& sticker);
    // Back to the pool.
    void Destroy();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    // The arrow and the pulse of the outline. They pause while the sticker is out of the tray.
    void Hint();
    void ContinueHint();
    void PauseHint();
    void StopHint();

    // The option's own sticker, then those that share its picture.
    const std::vector<Sticker*>& Stickers() const { return stickers; }
    bool Carries(const Sticker* sticker) const;
    bool IsLedBy(const Sticker* sticker) const;
    Direction DragDirection() const { return dragDirection; }
    // Its drop was accepted, and no gesture may take it off its way to the target.
    bool IsFlying() const { return !mainImage->RaycastTarget(); }
    RectTransform& StickerTransform() const { return *stickerTransform; }
    // Holds the pictures; it is what scales and flies.
    RectTransform& StickerHolder() const { return *stickerHolder; }
    // The sticker holder's parent, which follows the pointer.
    Ref<RectTransform> DragHolder() const { return dragHolder; }

protected:
    void LateUpdate() override;

private:
    void DecideGesture(const PointerEventData& event);
    void Lift(const PointerEventData& event);
    void MoveHolderTo(Vector2 position, float duration);
    void OnStickerMoving();
    void CheckEdges(Vector2 pointerPosition) const;
    void PutDragHolderBack();

    void Drop();
    Sticker* FindDropTarget() const;
    void FlyTo(Sticker& target);
    void Land(Sticker& target);
    void ReturnToTray();
    void CountWrongDrop();

    void ShowPulse();
    void HidePulse();

    bool isExceeded = false;
    bool isHinting = false;
    float originalWidth = 0.0f;
    float originalScale = 1.0f;
    float targetScale = 1.0f;
    Direction dragDirection = Direction::None;
    Vector2 dragStartPos;
    std::vector<Sticker*> stickers;
    Ref<StickerScrollView> stickerScrollView;
    bool needsLayoutUpdate = false;
    int wrongCount = 0;
};

#pragma once

#include "platform/engine/Transform.h"
#include "platform/math/Rect.h"

// The transform of a UI object: a rectangle anchored in its parent's. A new one is 100 by 100 and centred.
class RectTransform final : public Transform {
public:
    // Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }

    // The pivot's offset from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    // How much larger the rectangle is than the area between its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    // Gives the rectangle this size under its present anchors.
    void SetSize(Vector2 value);
    // The rectangle in its own space, whose origin is the pivot.
    Rect GetRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 value) override;
    RectTransform* AsRect() override { return this; }

protected:
    void Clone(SceneObject& copy) const override;

private:
    void Change(Vector2& field, Vector2 value);
    // The area between the anchors, in the parent's space.
    Rect AnchorArea() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
};

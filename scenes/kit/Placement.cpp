/*
 * Turns simple descriptions of a place into anchors, an offset and a size delta, and creates
 * interface objects there. The placement is applied before the object is returned, so builders can
 * read its size at once.
 */
#include "scenes/kit/Placement.h"

// Only the pivot changes; the position is not recalculated, so the rectangle shifts unless the
// position was meant for the new pivot.
Placement Placement::WithPivot(Vector2 pivot) const {
    Placement moved = *this;
    moved.Pivot = pivot;
    return moved;
}

void Placement::ApplyTo(RectTransform& rect) const {
    rect.SetAnchors(AnchorMin, AnchorMax);
    rect.SetPivot(Pivot);
    rect.SetAnchoredPosition(Position);
    rect.SetSizeDelta(SizeDelta);
}

namespace Kit {

Placement At(Vector2 position, Vector2 size, Vector2 anchor) {
    return {.AnchorMin = anchor, .AnchorMax = anchor, .Position = position, .SizeDelta = size};
}

Placement At(Vector2 position, float size, Vector2 anchor) { return At(position, Vector2::Uniform(size), anchor); }

Placement Stretch(float inset) { return Stretch(inset, inset, inset, inset); }

// The size delta is what the parent's size loses, and the offset is half the difference of
// opposite insets, which holds for a centred pivot. Insets of 28, 12, 28 and 0 give a delta of
// (-56, -12) and an offset of (0, 6).
Placement Stretch(float left, float bottom, float right, float top) {
    return {.Position = Vector2{left - right, bottom - top} / 2, .SizeDelta = {-left - right, -bottom - top}};
}

Placement Row(float y, float height, Vector2 anchor, float inset) {
    return {
        .AnchorMin = {0, anchor.y}, .AnchorMax = {1, anchor.y}, .Position = {0, y}, .SizeDelta = {-2 * inset, height}};
}

RectTransform& AddRect(Component& parent, std::string name, const Placement& placement) {
    return AddRect(&parent.GetTransform(), std::move(name), placement);
}

RectTransform& AddRect(Transform* parent, std::string name, const Placement& placement) {
    RectTransform& rect = SceneObject::CreateUI(std::move(name), parent).GetRectTransform();
    placement.ApplyTo(rect);
    return rect;
}

}  // namespace Kit

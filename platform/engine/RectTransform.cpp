/*
 * Works out a UI rectangle from its anchors, pivot, anchored position and size delta. Offsets,
 * size and local position are not stored but computed on demand, going up through AnchorArea to
 * the parent's rectangle; their setters convert back into the stored fields.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/SceneObject.h"

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

// At position (10, 0) with size delta 100 by 100 and a central pivot this is (-40, -50).
Vector2 RectTransform::OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

void RectTransform::SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }

Vector2 RectTransform::OffsetMax() const { return OffsetMin() + sizeDelta; }

void RectTransform::SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size goes first, because the position is worked out from the new sizeDelta.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + Vector2::Scale(sizeDelta, pivot));
}

Vector2 RectTransform::Size() const { return anchorMin == anchorMax ? sizeDelta : AnchorArea().Size() + sizeDelta; }

// Between anchors 400 apart, a width of 300 is stored as -100.
void RectTransform::SetSize(Vector2 value) { SetSizeDelta(value - AnchorArea().Size()); }

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // A central pivot on 100 by 100 gives a lower-left corner of (-50, -50).
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    return {AnchorArea().PointAt(pivot) + anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    anchoredPosition = value.XY() - AnchorArea().PointAt(pivot);
    Transform::SetLocalPosition({0.0f, 0.0f, value.z});
}

void RectTransform::Clone(SceneObject& copy) const {
    Transform::Clone(copy);
    RectTransform& rect = copy.GetRectTransform();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // An equal value returns early and so spares the Invalidate.
    if (field == value) return;
    field = value;
    Invalidate();
}

Rect RectTransform::AnchorArea() const {
    const RectTransform* outer = Parent() ? Parent()->AsRect() : nullptr;
    // Under no parent, or one that is not a UI object, the anchors have no effect.
    if (!outer) return {};
    const Rect area = outer->GetRect();
    return Rect::FromMinMax(area.PointAt(anchorMin), area.PointAt(anchorMax));
}

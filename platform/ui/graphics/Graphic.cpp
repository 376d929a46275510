#include "platform/ui/graphics/Graphic.h"

const MaterialPtr& Graphic::GetMaterial() {
    if (!material) material = std::make_shared<Material>();
    return material;
}

Rect Graphic::LocalRect() const { return GetRectTransform().GetRect(); }

void Graphic::SetFixedSize(Vector2 size) {
    RectTransform& rect = GetRectTransform();
    if (rect.AnchorMin() != rect.AnchorMax()) {
        // Collapsing the anchors onto the pivot's own anchor point leaves the pivot where it is.
        const Vector2 anchor = Rect::FromMinMax(rect.AnchorMin(), rect.AnchorMax()).PointAt(rect.Pivot());
        rect.SetAnchors(anchor, anchor);
    }
    rect.SetSizeDelta(size);
}

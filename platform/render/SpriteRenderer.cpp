/*
 * Draws a sprite through the painter, cut by a mask when one is asked for. The mask is looked up
 * in the hierarchy on every draw, so moving, disabling or re-parenting it needs no notice to the
 * renderer.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"
#include "platform/render/SpriteMask.h"

namespace {
const SpriteMask* UsableMaskOn(const Transform& transform) {
    const auto* mask = transform.Object().GetComponent<SpriteMask>();
    return mask && mask->IsActiveAndEnabled() && mask->GetSprite() ? mask : nullptr;
}

// Climbs from the object to its root. At each level the object itself comes before its direct
// children, and the first child with a usable mask wins; deeper descendants are not searched.
const SpriteMask* NearestMask(const Transform* transform) {
    for (; transform; transform = transform->Parent()) {
        if (const SpriteMask* mask = UsableMaskOn(*transform)) return mask;
        for (const Transform* child : transform->Children()) {
            if (const SpriteMask* mask = UsableMaskOn(*child)) return mask;
        }
    }
    return nullptr;
}
}  // namespace

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || color.a <= 0) return;
    const bool outside = maskInteraction == SpriteMaskInteraction::VisibleOutsideMask;
    const SpriteMask* mask = maskInteraction == SpriteMaskInteraction::None ? nullptr : NearestMask(&GetTransform());
    if (mask) {
        // The mask's shape is placed by the mask's own transform, so the renderer's must be set
        // again before its sprite is drawn.
        painter.SetTransform(mask->GetTransform().LocalToWorld());
        painter.PushMask(*mask->GetSprite(), mask->GetSprite()->Bounds(), outside);
        painter.SetTransform(GetTransform().LocalToWorld());
        DrawUnmasked(painter);
        painter.PopMask();
    } else if (maskInteraction != SpriteMaskInteraction::VisibleInsideMask) {
        // Without a mask, "outside" shows the whole sprite and "inside" shows nothing. No
        // transform is set here, so the painter must arrive with the right one.
        DrawUnmasked(painter);
    }
}

void SpriteRenderer::DrawUnmasked(Painter& painter) {
    const Vector2 natural = sprite->Bounds().Size();
    const Vector2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // Flipping negates the size, which turns the rectangle about the pivot. Simple mode ignores
    // the size field.
    const Rect rect = sprite->Bounds(Vector2::Scale(drawMode == SpriteDrawMode::Simple ? natural : size, mirror));
    const Paint paint(color, CurrentMaterial());
    switch (drawMode) {
        case SpriteDrawMode::Simple: return painter.DrawSprite(*sprite, rect, paint);
        // The last argument turns border pixels into local units: at 100 pixels per unit, a border
        // of 40 becomes 0.4.
        case SpriteDrawMode::Sliced: return painter.DrawSliced(*sprite, rect, paint, 1 / sprite->PixelsPerUnit());
        case SpriteDrawMode::Tiled: return painter.DrawTiled(*sprite, rect, natural, paint);
    }
}

void SpriteRenderer::Clone(SceneObject& copy) const {
    auto& clone = copy.AddComponent<SpriteRenderer>();
    clone.SetSortingLayer(GetSortingLayer());
    clone.SetSortingOrder(SortingOrder());
    clone.SetMaterial(CurrentMaterial() ? CurrentMaterial()->Clone() : nullptr);
    clone.sprite = sprite;
    clone.color = color;
    clone.flipX = flipX;
    clone.flipY = flipY;
    clone.drawMode = drawMode;
    clone.size = size;
    clone.maskInteraction = maskInteraction;
}

/*
 * Paints one canvas by walking its hierarchy depth first: an object's own graphic, then its
 * children in order, so later ones cover earlier ones. DrawCanvas gathers the alpha and enabled
 * state imposed from above, and DrawTree multiplies in the groups it meets on the way down. Clips
 * and masks nest like the calls do: each push on the painter is matched by a pop once the content
 * it bounds is drawn.
 */
#include "platform/ui/CanvasDrawing.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UINode.h"
#include "platform/ui/graphics/GradientEffect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"

namespace {

// The shape of a mask whose image has no sprite.
struct PlainShape {
    SpritePtr White = Sprite::Create(Texture::FromPicture(Picture(1, 1, {255, 255, 255, 255})));
};

void DrawTree(Transform& transform, const UINode& node, float alpha, Painter& painter);

void DrawGraphic(const UINode& node, float alpha, Painter& painter) {
    const Graphic& graphic = *node.OwnGraphic;
    Color color = graphic.GetColor() * graphic.Tint();
    color.a *= alpha;
    if (color.a <= 0) return;

    Paint paint(color, graphic.CurrentMaterial());
    if (node.Gradient) {
        // The colour already carries the inherited alpha, so both ends of the gradient fade with
        // the groups.
        paint.Top = color * node.Gradient->TopColor();
        paint.Bottom = color * node.Gradient->BottomColor();
    }
    // Set for each graphic, because clips, masks and other graphics leave their own transform in
    // the painter.
    painter.SetTransform(graphic.GetTransform().LocalToWorld());
    graphic.Draw(painter, paint);
}

void PushMask(const Image& shape, bool inverted, Painter& painter) {
    const Sprite& sprite = shape.GetSprite() ? *shape.GetSprite() : *RunState<PlainShape>().White;
    painter.SetTransform(shape.GetTransform().LocalToWorld());
    painter.PushMask(sprite, shape.DrawnRect(), inverted,
                     shape.Type() == ImageType::Sliced ? shape.UnitsPerPixel() : 0);
}

void DrawChildren(const Transform& transform, const Mask* mask, float alpha, Painter& painter) {
    const Image* shape = mask ? mask->Shape() : nullptr;
    // Pushed after the mask's own graphic is drawn, so the mask cuts only the children. A clip, in
    // contrast, is pushed earlier and cuts the object's own graphic too.
    if (shape) PushMask(*shape, mask->inverted, painter);
    for (Transform* child : transform.Children()) {
        if (!child->Object().ActiveSelf()) continue;
        const UINode node = UINode::Of(child->Object());
        // A canvas that sorts by itself is drawn through its own Canvas::Draw; drawing it here as
        // well would show it twice.
        if (!node.LeavesParentCanvas()) DrawTree(*child, node, alpha, painter);
    }
    if (shape) painter.PopMask();
}

void DrawTree(Transform& transform, const UINode& node, float alpha, Painter& painter) {
    if (node.Group) alpha *= node.Group->Alpha();
    if (alpha <= 0) return;

    const RectTransform* rect = transform.AsRect();
    const bool clips = rect && node.Clips;
    if (clips) {
        painter.SetTransform(rect->LocalToWorld());
        painter.PushClip(rect->GetRect());
    }
    const bool isHiddenShape = node.ShapeMask && !node.ShapeMask->showMaskGraphic;
    if (rect && node.OwnGraphic && !isHiddenShape) DrawGraphic(node, alpha, painter);
    DrawChildren(transform, node.ShapeMask, alpha, painter);
    if (clips) painter.PopClip();
}

}  // namespace

void DrawCanvas(const Canvas& canvas, Painter& painter) {
    // Starts at the parent because DrawTree applies the canvas's own group. Starting at the canvas
    // would count that group twice, turning an alpha of 0.5 into 0.25.
    const InheritedState above = InheritedState::Of(canvas.GetTransform().Parent());
    if (above.CanvasesEnabled) DrawTree(canvas.GetTransform(), UINode::Of(canvas.Object()), above.Alpha, painter);
}

#pragma once

#include "platform/engine.h"
#include "platform/render/Painter.h"

// Base of everything a canvas draws. It fills its object's RectTransform, and that rectangle is what pointers hit.
// There is nothing to register, so the hooks are free for derived classes.
class Graphic : public Component {
public:
    // The painter starts in this object's local space. `paint` is the colour with the tint, the canvas groups' alpha,
    // the gradient effect and the material. Frames nobody looks at are not drawn, so change no state here.
    virtual void Draw(Painter& painter, const Paint& paint) const = 0;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Multiplied into the colour. It belongs to the controls, which show their state with it.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    // On by default, except for labels.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // The material, made on first use; it is this graphic's own unless `SetMaterial` shared one.
    const MaterialPtr& GetMaterial();
    // Null goes back to the default look.
    void SetMaterial(MaterialPtr value) { material = std::move(value); }
    // Null while the graphic has the default look.
    const Material* CurrentMaterial() const { return material.get(); }

protected:
    // The object's rectangle, around its pivot.
    Rect LocalRect() const;
    // Gives the rectangle a size that no longer stretches with its parent.
    void SetFixedSize(Vector2 size);

private:
    Color color{1, 1, 1, 1};
    Color tint{1, 1, 1, 1};
    bool raycastTarget = true;
    MaterialPtr material;
};

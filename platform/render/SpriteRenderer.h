#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    SpriteDrawMode DrawMode() const { return drawMode; }
    void SetDrawMode(SpriteDrawMode value) { drawMode = value; }
    // The area a sliced or tiled sprite covers, in local units.
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { size = value; }
    // The mask is the nearest `SpriteMask` on this object, on an ancestor, or on a child of either.
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { maskInteraction = value; }

    void Draw(Painter& painter) override;

protected:
    void Clone(SceneObject& copy) const override;

private:
    void DrawUnmasked(Painter& painter);

    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

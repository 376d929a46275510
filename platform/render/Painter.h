#pragma once

#include <span>
#include <string_view>

#include "platform/math.h"
#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

struct Vertex {
    Vector2 Position;
    Vector2 Uv;  // 0 to 1 from the texture's bottom left
    Color Tint{1, 1, 1, 1};
};

// A colour, or a gradient from the top to the bottom of the shape, and an optional material.
struct Paint {
    Paint(Color color = {1, 1, 1, 1}, const Material* material = nullptr) : Paint(color, color, material) {}
    Paint(Color top, Color bottom, const Material* material = nullptr) : Top(top), Bottom(bottom), Effect(material) {}

    Paint Tinted(Color tint) const { return {Top * tint, Bottom * tint, Effect}; }

    Color Top;
    Color Bottom;
    const Material* Effect;
};

// What renderers draw with, back to front. Shapes are given in the local space set by `SetTransform`, y up.
// Invisible and off-screen shapes cost next to nothing, and consecutive shapes of one texture are batched.
class Painter {
public:
    virtual ~Painter() = default;

    // Local space to world space (for an overlay, to the screen).
    virtual void SetTransform(const Matrix& localToWorld) = 0;

    void FillRect(const Rect& rect, const Paint& paint);
    // Stretches the `uv` part (within 0 to 1) of a texture over `rect`; a null texture is plain white.
    void DrawTexture(const Texture* texture, const Rect& rect, const Rect& uv, const Paint& paint = {});
    // A negative width or height mirrors the sprite.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {});
    // Nine-slice. `unitsPerPixel` sizes the borders, which shrink when the rectangle is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float unitsPerPixel = 1);
    // Repeats the sprite from the rectangle's bottom left.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Vector2 tileSize, const Paint& paint = {});
    // Triangles of either winding; the paint is multiplied into the vertices' tints. A null texture is plain white.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               const Paint& paint = {}) = 0;
    // One line of UTF-8 text, starting at `origin` on its baseline.
    virtual void DrawText(std::string_view text, Vector2 origin, const TextStyle& style) = 0;

    // Until the matching pop, draws only within the screen bounds of `rect`. Clips and masks nest.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // Until the matching pop, draws only where the sprite stretched over `rect` is opaque, or, inverted, where it is
    // not. A `slicedUnitsPerPixel` above 0 lays the sprite out as `DrawSliced` does. Far dearer than a clip.
    virtual void PushMask(const Sprite& sprite, const Rect& rect, bool inverted = false,
                          float slicedUnitsPerPixel = 0) = 0;
    virtual void PopMask() = 0;
};

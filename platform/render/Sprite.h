#pragma once

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/Texture.h"

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// The edges of a nine-slice sprite that keep their size, in reference pixels.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

struct SpriteLayout {
    SpriteBorder Border;
    Vector2 Pivot{0.5f, 0.5f};  // as a fraction of the size
    float PixelsPerUnit = 100;
};

// A whole texture with a pivot, a scale and borders. Needs no renderer.
class Sprite {
public:
    // An SVG or PNG file, by absolute path or relative to the content folder; the same sprite every time in a run.
    // Null, with an error line, when the file is missing or is no image.
    static SpritePtr Load(const std::string& path);
    // A new sprite over the file's shared texture: `Sprite::Load("ui/panel.svg", {.Border = {40, 40, 40, 40}})`.
    static SpritePtr Load(const std::string& path, const SpriteLayout& layout);
    // Null for a null texture.
    static SpritePtr Create(TexturePtr texture, const SpriteLayout& layout = {});

    Sprite(TexturePtr texture, const SpriteLayout& layout);

    const TexturePtr& GetTexture() const { return texture; }
    Vector2 Size() const { return texture->Size(); }  // in reference pixels
    Rect TextureRect() const;                         // in reference pixels, from the texture's bottom left
    Rect Bounds() const;                              // in world units, around the pivot
    Rect Bounds(Vector2 size) const;                  // the same when stretched to `size`
    const SpriteBorder& Border() const { return layout.Border; }
    Vector2 Pivot() const { return layout.Pivot; }
    float PixelsPerUnit() const { return layout.PixelsPerUnit; }

private:
    TexturePtr texture;
    SpriteLayout layout;
};

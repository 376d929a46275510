/*
 * Makes sprites over shared textures and works out their rectangles. Loading by path alone reuses
 * the sprite of a live texture, while giving a layout makes a new sprite each time. Both go
 * through Create, where a null texture becomes a null sprite.
 */
#include "platform/render/Sprite.h"

#include "platform/engine.h"
#include "platform/render/WeakCache.h"

namespace {
struct LoadedSprites {
    // A sprite holds its texture, so a live entry's key cannot be the address of another.
    WeakCache<const Texture*, const Sprite> ByTexture;
};
}  // namespace

SpritePtr Sprite::Load(const std::string& path) {
    const TexturePtr texture = Texture::Load(path);
    // A failed load gives a null sprite, which the cache does not keep, so the next call tries
    // again.
    return RunState<LoadedSprites>().ByTexture.Get(texture.get(), [&] { return Create(texture); });
}

SpritePtr Sprite::Load(const std::string& path, const SpriteLayout& layout) {
    return Create(Texture::Load(path), layout);
}

SpritePtr Sprite::Create(TexturePtr texture, const SpriteLayout& layout) {
    return texture ? std::make_shared<Sprite>(std::move(texture), layout) : nullptr;
}

Sprite::Sprite(TexturePtr texture, const SpriteLayout& layout) : texture(std::move(texture)), layout(layout) {}

Rect Sprite::TextureRect() const { return {0, 0, texture->Width(), texture->Height()}; }

Rect Sprite::Bounds() const { return Bounds(Size() / layout.PixelsPerUnit); }

// A negative size mirrors about the pivot: width -2 with pivot 0.5 starts at 1 and runs back to
// -1.
Rect Sprite::Bounds(Vector2 size) const { return {-size.x * layout.Pivot.x, -size.y * layout.Pivot.y, size.x, size.y}; }

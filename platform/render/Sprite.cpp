#include "platform/render/Sprite.h"

#include <unordered_map>

#include "platform/engine.h"

namespace {
struct LoadedSprites {
    std::unordered_map<const Texture*, SpritePtr> ByTexture;
};
}  // namespace

SpritePtr Sprite::Load(const std::string& path) {
    const TexturePtr texture = Texture::Load(path);
    SpritePtr& sprite = RunState<LoadedSprites>().ByTexture[texture.get()];
    if (!sprite) sprite = Create(texture);
    return sprite;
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

Rect Sprite::Bounds(Vector2 size) const { return {-size.x * layout.Pivot.x, -size.y * layout.Pivot.y, size.x, size.y}; }

#pragma once

#include "platform/ui/graphics/Graphic.h"

// A texture, such as an off-screen camera's, stretched over the rectangle.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value) { texture = std::move(value); }

    // Sizes the rectangle to one canvas unit per texture pixel; nothing without a texture.
    void SetNativeSize();

    void Draw(Painter& painter, const Paint& paint) const override;

private:
    TexturePtr texture;
};

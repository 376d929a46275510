/*
 * Draws the whole texture over the rectangle, which changes size only through SetNativeSize.
 */
#include "platform/ui/graphics/RawImage.h"

void RawImage::SetNativeSize() {
    if (texture) SetFixedSize(texture->Size());
}

void RawImage::Draw(Painter& painter, const Paint& paint) const {
    painter.DrawTexture(texture.get(), LocalRect(), {0, 0, 1, 1}, paint);
}

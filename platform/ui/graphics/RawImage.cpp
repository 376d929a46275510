#include "platform/ui/graphics/RawImage.h"

void RawImage::SetNativeSize() {
    if (texture) SetFixedSize(Vector2::Scale(texture->Size(), uvRect.Size()));
}

void RawImage::Draw(Painter& painter, const Paint& paint) const {
    painter.DrawTexture(texture.get(), LocalRect(), uvRect, paint);
}

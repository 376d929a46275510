/*
 * Accumulates the scroll in the material's own offset, without wrapping it.
 */
#include "home/effects/TextureScroll.h"

void TextureScroll::Advance(Material& material, Vector2 speed) {
    material.SetMainTextureOffset(material.MainTextureOffset() + speed * Time::DeltaTime());
}

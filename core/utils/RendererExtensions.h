#pragma once

class SpriteRenderer;

namespace RendererExtensions {

// Clamps the alpha to [0, 1] and keeps red, green and blue.
void SetAlpha(SpriteRenderer& renderer, float alpha);

}  // namespace RendererExtensions

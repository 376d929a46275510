/*
 * Changes a sprite's opacity by writing its colour back with a new alpha.
 */
#include "core/utils/RendererExtensions.h"

#include "platform/render.h"

void RendererExtensions::SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.GetColor().WithAlpha(Mathf::Clamp01(alpha)));
}

/*
 * Settles the direction and clones the material once at start, then advances the texture offset
 * each frame.
 */
#include "home/effects/ScrollingSpriteRenderer.h"

#include "home/effects/TextureScroll.h"
#include "platform/random.h"

void ScrollingSpriteRenderer::Start() {
    if (isRandomDirection) {
        // The draw gives 0 or 1, and the axes draw separately, so four diagonals are possible.
        if (Random::Range(0, 2) == 0) speed.x = -speed.x;
        if (Random::Range(0, 2) == 0) speed.y = -speed.y;
    }
    spriteRenderer->SetMaterial(spriteRenderer->GetMaterial()->Clone());
}

void ScrollingSpriteRenderer::Update() { TextureScroll::Advance(*spriteRenderer->GetMaterial(), speed); }

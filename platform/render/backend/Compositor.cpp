/*
 * Cuts drawn content to a mask's shape using a pair of off-screen layers per nesting depth. Begin
 * clears the pair, the caller draws into both, and End, given the same depth and area, combines
 * them and blends the result into the target. With custom blending this takes two copies; without
 * it the pixels are read back, masked and uploaded. Begin and End both change the render target
 * and do not restore it.
 */
#include "platform/render/backend/Compositor.h"

#include <algorithm>

namespace {
SDL_BlendMode Sum(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Divides the alpha back out: channel 64 at alpha 128 gives 127. Zero alpha gives 0 rather than a
// division by zero, and the cap holds channels that exceed their alpha.
std::uint8_t Unpremultiply(int channel, int alpha) {
    return static_cast<std::uint8_t>(alpha ? std::min(255, channel * 255 / alpha) : 0);
}
}  // namespace

// Setting the blend mode doubles as the test for it: SDL returns an error when the renderer does
// not support the mode.
Compositor::Compositor(SDL_Renderer* renderer)
    : renderer(renderer), hasCustomBlending(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0) {}

SDL_BlendMode Compositor::PremultipliedBlend() { return Sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

const Compositor::Layers& Compositor::Begin(std::size_t depth, const SDL_Rect& area) {
    // Growing a deque at its end keeps references valid, so the layers of outer masks survive a
    // deeper Begin.
    if (stack.size() <= depth) stack.resize(depth + 1);
    Layers& layers = stack[depth];
    // Layers use the target's own coordinates, so they must reach the far edge of the area: x 300
    // with width 200 needs 500. They never shrink.
    const SDL_Point needed{std::max(layers.Size.x, area.x + area.w), std::max(layers.Size.y, area.y + area.h)};
    const bool mustGrow = needed.x > layers.Size.x || needed.y > layers.Size.y;
    for (auto* layer : {&layers.Content, &layers.Shape}) {
        if (mustGrow) {
            *layer = Sdl::CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, needed.x, needed.y);
            SDL_SetTextureScaleMode(layer->get(), SDL_ScaleModeNearest);
        }
        SetTarget(layer->get());
        // Blending must be off, or filling with a transparent colour would change nothing.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &area);
    }
    layers.Size = needed;
    return layers;
}

void Compositor::End(std::size_t depth, const SDL_Rect& area, bool inverted, SDL_Texture* target) {
    const Layers& layers = stack[depth];
    if (hasCustomBlending) {
        // The shape adds no colour of its own; it only scales the content by its alpha. A shape
        // alpha of 0.25 keeps a quarter, or three quarters when inverted.
        const auto kept = inverted ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
        Copy(layers.Shape.get(), layers.Content.get(), area, Sum(SDL_BLENDFACTOR_ZERO, kept));
    } else {
        MaskOnProcessor(layers, area, inverted);
    }
    // The processor path leaves straight alpha behind, hence the ordinary blend mode.
    Copy(layers.Content.get(), target, area, hasCustomBlending ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
}

void Compositor::Copy(SDL_Texture* source, SDL_Texture* target, const SDL_Rect& area, SDL_BlendMode blend) {
    SetTarget(target);
    SDL_SetTextureBlendMode(source, blend);
    SDL_RenderCopy(renderer, source, &area, &area);
}

void Compositor::MaskOnProcessor(const Layers& layers, const SDL_Rect& area, bool inverted) {
    SetTarget(layers.Shape.get());
    const Picture shape = Sdl::ReadPixels(renderer, area);
    SetTarget(layers.Content.get());
    Picture content = Sdl::ReadPixels(renderer, area);
    const Pixel* cover = shape.Pixels().data();
    for (Pixel& pixel : content.Pixels()) {
        const int kept = inverted ? 255 - cover->a : cover->a;
        // Colours go back to straight alpha and only alpha is masked: 200 under a cover of 128
        // becomes 100.
        pixel = {Unpremultiply(pixel.r, pixel.a), Unpremultiply(pixel.g, pixel.a), Unpremultiply(pixel.b, pixel.a),
                 static_cast<std::uint8_t>(pixel.a * kept / 255)};
        ++cover;
    }
    Sdl::Upload(layers.Content.get(), {area.x, area.y}, content);
}

void Compositor::SetTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, nullptr);
}

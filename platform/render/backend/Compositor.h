#pragma once

#include <deque>

#include "platform/render/backend/Sdl.h"

// Off-screen layers for masks. Whatever has been blended into a clear target is premultiplied by its alpha, and
// drawing that takes blend modes of our own; where the renderer has none, the same sums are done on the processor.
class Compositor {
public:
    // What is masked and the mask's shape are each drawn into a layer.
    struct Layers {
        SdlPtr<SDL_Texture> Content;
        SdlPtr<SDL_Texture> Shape;
        SDL_Point Size{};
    };

    explicit Compositor(SDL_Renderer* renderer);

    bool CanBlendPremultiplied() const { return hasCustomBlending; }
    static SDL_BlendMode PremultipliedBlend();

    // The layers of the mask nested `depth` deep, clear within `area`.
    const Layers& Begin(std::size_t depth, const SDL_Rect& area);
    // Cuts `area` of the content to the shape, or the shape out of it, and blends what is left into `target`.
    void End(std::size_t depth, const SDL_Rect& area, bool inverted, SDL_Texture* target);

private:
    void Copy(SDL_Texture* source, SDL_Texture* target, const SDL_Rect& area, SDL_BlendMode blend);
    void MaskOnProcessor(const Layers& layers, const SDL_Rect& area, bool inverted);
    void SetTarget(SDL_Texture* target);

    SDL_Renderer* renderer;
    bool hasCustomBlending;
    std::deque<Layers> stack;
};

#pragma once

#include <span>
#include <vector>

#include "platform/render/backend/Sdl.h"

// Gathers the triangles drawn into one target within one clip, and hands them over in runs that share their texture,
// blend mode and filter. Where quads may be cut, what later drawing paints over is left out first.
class TriangleBatch {
public:
    // How the triangles at hand are drawn.
    struct Setting {
        SDL_Texture* Texture = nullptr;  // null for a plain fill
        SDL_BlendMode Blend = SDL_BLENDMODE_NONE;
        SDL_ScaleMode Filter = SDL_ScaleModeLinear;
        bool operator==(const Setting&) const = default;
    };

    explicit TriangleBatch(SDL_Renderer* renderer);

    void Use(const Setting& setting);
    const Setting& Current() const { return runs.empty() ? unused : runs.back().With; }
    void Add(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices);
    // Tells that what follows paints over every pixel of `area`, so what came before need not be drawn there.
    void Cover(const SDL_FRect& area);
    // What follows goes into `target`, within `clip`.
    void DrawInto(SDL_Texture* target, const SDL_Rect& clip);
    // Hands over everything gathered.
    void Flush();

private:
    struct Run {
        Setting With;
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
        std::vector<SDL_FRect> CoveredAfter;  // painted over by what follows
    };

    void Draw(Run& run);

    SDL_Renderer* renderer;
    bool leavesOutHidden;
    std::vector<Run> runs;
    std::vector<Run> spare;  // emptied runs, whose memory is used again
    Setting unused;
};

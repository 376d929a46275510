#pragma once

#include <span>
#include <vector>

#include "platform/render/backend/Sdl.h"

// Gathers triangles until the texture, the blend mode, the filter, the target or the clip changes.
class TriangleBatch {
public:
    explicit TriangleBatch(SDL_Renderer* renderer) : renderer(renderer) {}

    void Use(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode filter);
    void Add(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices);
    // Overwrites the target instead of blending with it, for these triangles only.
    void AddUnblended(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices);
    // What follows goes into `target`, within `clip`.
    void DrawInto(SDL_Texture* target, const SDL_Rect& clip);
    void Flush();

private:
    void ApplyFilter();

    SDL_Renderer* renderer;
    SDL_Texture* currentTexture = nullptr;
    SDL_BlendMode currentBlend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode currentFilter = SDL_ScaleModeLinear;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

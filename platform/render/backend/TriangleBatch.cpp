#include "platform/render/backend/TriangleBatch.h"

void TriangleBatch::Use(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode filter) {
    if (texture != currentTexture || blend != currentBlend || filter != currentFilter) Flush();
    currentTexture = texture;
    currentBlend = blend;
    currentFilter = filter;
}

void TriangleBatch::Add(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const int index : newIndices) indices.push_back(first + index);
}

void TriangleBatch::AddUnblended(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices) {
    const SDL_BlendMode blend = currentBlend;
    Use(currentTexture, SDL_BLENDMODE_NONE, currentFilter);
    Add(newVertices, newIndices);
    Use(currentTexture, blend, currentFilter);
}

void TriangleBatch::DrawInto(SDL_Texture* target, const SDL_Rect& clip) {
    Flush();
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, &clip);
}

void TriangleBatch::Flush() {
    if (indices.empty()) return;
    if (currentTexture) {
        SDL_SetTextureBlendMode(currentTexture, currentBlend);
        ApplyFilter();
    } else {
        SDL_SetRenderDrawBlendMode(renderer, currentBlend);
    }
    SDL_RenderGeometry(renderer, currentTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

void TriangleBatch::ApplyFilter() {
    SDL_ScaleMode filter = currentFilter;
    SDL_GetTextureScaleMode(currentTexture, &filter);
    if (filter == currentFilter) return;
    // SDL changes the filter at once, also for the drawing that it still holds back.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(currentTexture, currentFilter);
}

#include "platform/render/backend/TriangleBatch.h"

#include "platform/render/backend/Occlusion.h"

TriangleBatch::TriangleBatch(SDL_Renderer* renderer)
    : renderer(renderer), leavesOutHidden(Sdl::SamplesExactly(renderer)) {}

void TriangleBatch::Use(const Setting& setting) {
    if (!runs.empty() && runs.back().CoveredAfter.empty()) {
        if (runs.back().With == setting) return;
        if (runs.back().Indices.empty()) {
            runs.back().With = setting;
            return;
        }
    }
    if (spare.empty()) spare.emplace_back();
    runs.push_back(std::move(spare.back()));
    spare.pop_back();
    runs.back().With = setting;
}

void TriangleBatch::Add(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices) {
    if (runs.empty() || !runs.back().CoveredAfter.empty()) Use(Current());
    Run& run = runs.back();
    const int first = static_cast<int>(run.Vertices.size());
    run.Vertices.insert(run.Vertices.end(), newVertices.begin(), newVertices.end());
    for (const int index : newIndices) run.Indices.push_back(first + index);
}

void TriangleBatch::Cover(const SDL_FRect& area) {
    if (!runs.empty()) runs.back().CoveredAfter.push_back(area);
}

void TriangleBatch::DrawInto(SDL_Texture* target, const SDL_Rect& clip) {
    Flush();
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, &clip);
}

void TriangleBatch::Flush() {
    if (runs.empty()) return;
    Occlusion hidden;
    for (auto run = runs.rbegin(); run != runs.rend() && leavesOutHidden; ++run) {
        for (const SDL_FRect& area : run->CoveredAfter) hidden.Add(area);
        hidden.Cut(run->Vertices, run->Indices);
        if (run->With.Blend == SDL_BLENDMODE_NONE) hidden.AddOpaque(run->Vertices, run->Indices);
    }
    for (Run& run : runs) {
        Draw(run);
        run.Vertices.clear();
        run.Indices.clear();
        run.CoveredAfter.clear();
        spare.push_back(std::move(run));
    }
    unused = runs.back().With;
    runs.clear();
}

void TriangleBatch::Draw(Run& run) {
    if (run.Indices.empty()) return;
    SDL_Texture* texture = run.With.Texture;
    if (texture) {
        SDL_SetTextureBlendMode(texture, run.With.Blend);
        SDL_ScaleMode filter = run.With.Filter;
        SDL_GetTextureScaleMode(texture, &filter);
        if (filter != run.With.Filter) {
            // SDL changes the filter at once, also for the drawing that it still holds back.
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(texture, run.With.Filter);
        }
    } else {
        SDL_SetRenderDrawBlendMode(renderer, run.With.Blend);
    }
    SDL_RenderGeometry(renderer, texture, run.Vertices.data(), static_cast<int>(run.Vertices.size()),
                       run.Indices.data(), static_cast<int>(run.Indices.size()));
}

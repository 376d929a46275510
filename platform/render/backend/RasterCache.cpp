#include "platform/render/backend/RasterCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/backend/PictureFilters.h"

namespace {
// Enough for the overshoot of a popping button to stay on the raster it rests on.
constexpr float MaxMagnification = 1.2f;
constexpr int SmallestExponent = -4;
constexpr float MaxRasterSide = 2560;
constexpr int SweepInterval = 60;
constexpr int MaxIdleFrames = 1800;

int ExponentFor(const Texture& texture, float scale) {
    if (texture.GetKind() == Texture::Kind::RenderTarget) return 0;
    const int wanted = std::ilogb(scale / MaxMagnification) + 1;
    const int largest = texture.GetKind() == Texture::Kind::Bitmap
                            ? 0
                            : std::ilogb(MaxRasterSide / std::max(texture.Width(), texture.Height()));
    return std::min(std::max(wanted, SmallestExponent), largest);
}

// The software renderer rounds texture coordinates to whole pixels, which would shift the parts of a trimmed quad.
bool SamplesExactly(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

Raster RasterCache::Get(const Texture& texture, float scale, TextureLook look) {
    const bool isTarget = texture.GetKind() == Texture::Kind::RenderTarget;
    if (isTarget) look = TextureLook::Colored;
    const int exponent = ExponentFor(texture, scale);

    Entry& entry = entries[&texture];
    // A new texture may have the address of one that is gone.
    if (entry.Source.expired()) entry = {texture.weak_from_this(), {}};
    auto level = std::ranges::find_if(
        entry.Levels, [&](const Level& held) { return held.Exponent == exponent && held.Look == look; });
    if (level == entry.Levels.end()) level = entry.Levels.insert(level, Build(texture, exponent, look));
    level->LastFrame = frame;
    return {level->Handle.get(), level->IsOpaque, isTarget, &level->Parts};
}

void RasterCache::EndFrame() {
    if (++frame % SweepInterval != 0) return;
    std::erase_if(entries, [](const auto& entry) { return entry.second.Source.expired(); });
    for (auto& [texture, entry] : entries) {
        if (texture->GetKind() == Texture::Kind::RenderTarget) continue;
        std::erase_if(entry.Levels, [&](const Level& level) { return frame - level.LastFrame > MaxIdleFrames; });
    }
}

RasterCache::Level RasterCache::Build(const Texture& texture, int exponent, TextureLook look) const {
    const bool isTarget = texture.GetKind() == Texture::Kind::RenderTarget;
    Picture picture = isTarget ? Picture(static_cast<int>(texture.Width()), static_cast<int>(texture.Height()))
                               : texture.Rasterize(std::ldexp(1.0f, exponent));
    PictureFilters::BleedEdges(picture);
    if (look == TextureLook::Gray) PictureFilters::MakeGray(picture);
    if (look == TextureLook::Silhouette) PictureFilters::MakeSilhouette(picture);

    auto handle = Sdl::CreateTexture(renderer, isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                     picture.Width(), picture.Height());
    Sdl::Upload(handle.get(), {0, 0}, picture);
    return {exponent, look, std::move(handle), PictureFilters::IsOpaque(picture),
            SamplesExactly(renderer) ? VisibleParts(picture) : VisibleParts()};
}

#include "platform/render/backend/RasterCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/backend/PictureFilters.h"
#include "platform/text/Format.h"

namespace {
// Enough for the overshoot of a popping button to stay on the raster it rests on.
constexpr float MaxMagnification = 1.2f;
constexpr int SmallestExponent = -4;
constexpr float MaxRasterSide = 2560;
constexpr int SweepInterval = 60;
constexpr int MaxIdleFrames = 1800;
constexpr std::size_t MaxJobs = 4;

int ExponentFor(const Texture& texture, float scale) {
    if (texture.GetKind() == Texture::Kind::RenderTarget) return 0;
    const int wanted = std::ilogb(scale / MaxMagnification) + 1;
    const int largest =
        texture.GainsDetailWhenEnlarged() ? std::ilogb(MaxRasterSide / std::max(texture.Width(), texture.Height())) : 0;
    return std::min(std::max(wanted, SmallestExponent), largest);
}

// Touches nothing shared, so any thread may run it.
Picture Prepare(const Texture& texture, int exponent, TextureLook look) {
    Picture picture = texture.Rasterize(std::ldexp(1.0f, exponent));
    PictureFilters::BleedEdges(picture);
    if (look == TextureLook::Gray) PictureFilters::MakeGray(picture);
    if (look == TextureLook::Silhouette) PictureFilters::MakeSilhouette(picture);
    return picture;
}

// What a kept raster was made from: the art, its size and look, and the rasteriser that made it.
std::string StoreKey(const Texture& texture, int exponent, TextureLook look) {
    const SDL_version* image = IMG_Linked_Version();
    return Format("{0}-{1}-{2}-{3}.{4}.{5}", texture.ContentHash(), exponent, static_cast<int>(look), image->major,
                  image->minor, image->patch);
}
}  // namespace

RasterCache::RasterCache(SDL_Renderer* renderer, bool sharpenInBackground)
    : renderer(renderer), samplesExactly(Sdl::SamplesExactly(renderer)), sharpenInBackground(sharpenInBackground) {}

Raster RasterCache::Get(const Texture& texture, float scale, TextureLook look) {
    const bool isTarget = texture.GetKind() == Texture::Kind::RenderTarget;
    const Variant key{ExponentFor(texture, scale), isTarget ? TextureLook::Colored : look};
    Level* level = Find(texture, key);
    if (!level && isTarget) level = &AddTarget(texture, key);
    if (!level && sharpenInBackground) level = StandIn(texture, key);
    if (!level) level = &Add(texture, key, Make(texture, key));
    level->LastFrame = frame;
    return {level->Handle.get(),
            level->IsOpaque,
            isTarget,
            &level->Parts,
            level->Fill,
            samplesExactly && level->Handle && !isTarget,
            isTarget};
}

void RasterCache::EndFrame() {
    for (Job& job : jobs) {
        if (job.Result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        Log::Guarded([&] { Add(*job.Source, job.Key, job.Result.get()); });
    }
    std::erase_if(jobs, [](const Job& job) { return !job.Result.valid(); });
    if (IsRunsFirstFrame()) store.ForgetUnused();

    // At once, since a run that draws seldom (headless) would otherwise keep the art of every level it met.
    std::erase_if(entries, [](const auto& entry) { return entry.second.Source.expired(); });
    if (++frame % SweepInterval != 0) return;
    for (auto& [texture, entry] : entries) {
        if (texture->GetKind() == Texture::Kind::RenderTarget) continue;
        std::erase_if(entry.Levels, [&](const Level& level) { return frame - level.LastFrame > MaxIdleFrames; });
    }
}

RasterCache::Level* RasterCache::Find(const Texture& texture, Variant key) {
    Entry& entry = entries[&texture];
    // A new texture may have the address of one that is gone.
    if (entry.Source.expired()) entry = {texture.weak_from_this(), {}};
    const auto level = std::ranges::find(entry.Levels, key, &Level::Key);
    return level == entry.Levels.end() ? nullptr : &*level;
}

RasterCache::Level* RasterCache::StandIn(const Texture& texture, Variant key) {
    Level* softer = nullptr;
    for (int exponent = key.Exponent - 1; exponent >= 0 && !softer; --exponent) {
        softer = Find(texture, {exponent, key.Look});
    }
    const auto isUnderWay = [&](const Job& job) { return job.Source.get() == &texture && job.Key == key; };
    if (softer && jobs.size() < MaxJobs && std::ranges::none_of(jobs, isUnderWay)) {
        jobs.push_back({texture.shared_from_this(), key,
                        std::async(std::launch::async, Prepare, std::cref(texture), key.Exponent, key.Look)});
    }
    return softer;
}

Picture RasterCache::Make(const Texture& texture, Variant key) {
    if (!IsRunsFirstFrame() || texture.GetKind() != Texture::Kind::Vector) {
        return Prepare(texture, key.Exponent, key.Look);
    }
    const std::string name = StoreKey(texture, key.Exponent, key.Look);
    if (std::optional<Picture> kept = store.Load(name)) return std::move(*kept);
    Picture picture = Prepare(texture, key.Exponent, key.Look);
    store.Save(name, picture);
    return picture;
}

bool RasterCache::IsRunsFirstFrame() const {
    return frame == 0 && Time::FrameCount() == 1 && !Application::DataFolder().empty();
}

RasterCache::Level& RasterCache::Add(const Texture& texture, Variant key, Picture picture) {
    if (picture.Pixels().empty()) {
        Log::Error("Cannot draw an SVG image");
        picture = Picture(1, 1);
    }
    std::vector<Level>& levels = entries[&texture].Levels;
    // Filling is several times faster than sampling a texture of one colour.
    const Pixel first = picture.Pixels().front();
    if (first.a == SDL_ALPHA_OPAQUE && std::ranges::all_of(picture.Pixels(), [&](Pixel p) { return p == first; })) {
        return levels.emplace_back(
            Level{key, nullptr, true, {}, frame, Color::Hex(first.r << 16 | first.g << 8 | first.b)});
    }
    auto handle = Sdl::CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height());
    Sdl::Upload(handle.get(), {0, 0}, picture);
    return levels.emplace_back(Level{key, std::move(handle), PictureFilters::IsOpaque(picture),
                                     samplesExactly ? VisibleParts(picture) : VisibleParts(), frame});
}

RasterCache::Level& RasterCache::AddTarget(const Texture& texture, Variant key) {
    auto handle =
        Sdl::CreateClearTarget(renderer, static_cast<int>(texture.Width()), static_cast<int>(texture.Height()));
    return entries[&texture].Levels.emplace_back(Level{key, std::move(handle), false, {}, frame});
}

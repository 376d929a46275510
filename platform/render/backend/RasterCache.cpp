#include "platform/render/backend/RasterCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <SDL_image.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/backend/PictureFilters.h"
#include "platform/text/Format.h"

namespace {
// Enough for the overshoot of a popping button to stay on the raster it rests on.
constexpr float MaxMagnification = 1.2f;
constexpr int SmallestExponent = -4;
constexpr int SweepInterval = 60;
constexpr int MaxIdleFrames = 1800;
constexpr std::size_t MaxJobs = 4;
// Enough to make the rest of a room while its largest picture is made; each thread more only holds more memory.
constexpr unsigned MaxMakers = 4;

int ExponentFor(const Texture& texture, float scale) {
    if (texture.GetKind() == Texture::Kind::RenderTarget) return 0;
    const int wanted = std::ilogb(scale / MaxMagnification) + 1;
    const int largest = texture.GainsDetailWhenEnlarged()
                            ? std::ilogb(RasterCache::MaxRasterSide / std::max(texture.Width(), texture.Height()))
                            : 0;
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
    const Variant key = KeyFor(texture, scale, look);
    Level* level = Find(texture, key);
    if (!level && isTarget) level = &AddTarget(texture, key);
    if (!level && sharpenInBackground) level = StandIn(texture, key);
    if (!level) level = &Add(texture, key, Analyse(Make(texture, key, IsRunsFirstFrame()), samplesExactly));
    level->LastFrame = frame;
    return {level->Handle.get(),
            level->IsOpaque,
            isTarget,
            &level->Parts,
            level->Fill,
            samplesExactly && level->Handle && !isTarget,
            isTarget};
}

void RasterCache::Want(const Texture& texture, float scale, TextureLook look) {
    if (texture.GetKind() == Texture::Kind::RenderTarget) return;
    const Variant key = KeyFor(texture, scale, look);
    // Get draws a softer raster at once and sharpens it in the background.
    if (Find(texture, key) || (sharpenInBackground && Softer(texture, key))) return;
    const auto isWanted = [&](const Wanted& want) { return want.Source.get() == &texture && want.Key == key; };
    if (std::ranges::none_of(wanted, isWanted)) wanted.push_back({texture.shared_from_this(), key});
}

void RasterCache::MakeWanted() {
    std::vector<Wanted> taken = std::exchange(wanted, {});
    if (taken.size() < 2) return;
    // The largest first, so that it is not left to start last and the frame waits for it alone.
    const auto pixels = [](const Wanted& want) {
        return std::ldexp(want.Source->Width() * want.Source->Height(), 2 * want.Key.Exponent);
    };
    std::ranges::stable_sort(taken, std::greater(), pixels);

    const bool isRunsFirstFrame = IsRunsFirstFrame();
    std::mutex guard;
    std::condition_variable madeOne;
    std::vector<std::pair<std::size_t, std::optional<Made>>> ready;  // made, not yet uploaded; under `guard`
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < taken.size();) {
            std::optional<Made> raster;
            try {
                raster = Analyse(Make(*taken[i].Source, taken[i].Key, isRunsFirstFrame), samplesExactly);
            } catch (const std::exception&) {
                // Get makes this raster again when it is drawn, and reports the failure then.
            }
            const std::lock_guard lock(guard);
            ready.emplace_back(i, std::move(raster));
            madeOne.notify_one();
        }
    };
    std::vector<std::jthread> workers;
    const std::size_t threads =
        std::min<std::size_t>(taken.size(), std::clamp(std::thread::hardware_concurrency(), 1u, MaxMakers));
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);
    // Each is uploaded as soon as it is made, while the rest is still being rasterised.
    for (std::size_t added = 0; added < taken.size(); ++added) {
        std::unique_lock lock(guard);
        madeOne.wait(lock, [&] { return !ready.empty(); });
        auto [i, raster] = std::move(ready.back());
        ready.pop_back();
        lock.unlock();
        try {
            if (raster) Add(*taken[i].Source, taken[i].Key, std::move(*raster));
        } catch (const std::exception&) {
            // As above: the drawing asks again.
        }
    }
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

RasterCache::Variant RasterCache::KeyFor(const Texture& texture, float scale, TextureLook look) {
    const bool isTarget = texture.GetKind() == Texture::Kind::RenderTarget;
    return {ExponentFor(texture, scale), isTarget ? TextureLook::Colored : look};
}

RasterCache::Level* RasterCache::Find(const Texture& texture, Variant key) {
    Entry& entry = entries[&texture];
    // A new texture may have the address of one that is gone.
    if (entry.Source.expired()) entry = {texture.weak_from_this(), {}};
    const auto level = std::ranges::find(entry.Levels, key, &Level::Key);
    return level == entry.Levels.end() ? nullptr : &*level;
}

RasterCache::Level* RasterCache::Softer(const Texture& texture, Variant key) {
    Level* softer = nullptr;
    for (int exponent = key.Exponent - 1; exponent >= 0 && !softer; --exponent) {
        softer = Find(texture, {exponent, key.Look});
    }
    return softer;
}

RasterCache::Level* RasterCache::StandIn(const Texture& texture, Variant key) {
    Level* softer = Softer(texture, key);
    const auto isUnderWay = [&](const Job& job) { return job.Source.get() == &texture && job.Key == key; };
    if (softer && jobs.size() < MaxJobs && std::ranges::none_of(jobs, isUnderWay)) {
        jobs.push_back(
            {texture.shared_from_this(), key, std::async(std::launch::async, [&texture, key, exact = samplesExactly] {
                 return Analyse(Prepare(texture, key.Exponent, key.Look), exact);
             })});
    }
    return softer;
}

Picture RasterCache::Make(const Texture& texture, Variant key, bool isRunsFirstFrame) {
    if (!isRunsFirstFrame || texture.GetKind() != Texture::Kind::Vector) {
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

RasterCache::Made RasterCache::Analyse(Picture picture, bool samplesExactly) {
    Made made;
    if (!picture.Pixels().empty()) {
        // Filling is several times faster than sampling a texture of one colour.
        const Pixel first = picture.Pixels().front();
        if (first.a == SDL_ALPHA_OPAQUE && std::ranges::all_of(picture.Pixels(), [&](Pixel p) { return p == first; })) {
            made.Fill = Color::Hex(first.r << 16 | first.g << 8 | first.b);
        } else {
            made.IsOpaque = PictureFilters::IsOpaque(picture);
            if (samplesExactly) made.Parts = VisibleParts(picture);
        }
    }
    made.Pixels = std::move(picture);
    return made;
}

RasterCache::Level& RasterCache::Add(const Texture& texture, Variant key, Made made) {
    if (made.Pixels.Pixels().empty()) {
        Log::Error("Cannot draw an SVG image");
        made = Analyse(Picture(1, 1), samplesExactly);
    }
    std::vector<Level>& levels = entries[&texture].Levels;
    if (made.Fill) return levels.emplace_back(Level{key, nullptr, true, {}, frame, *made.Fill});
    auto handle = Sdl::CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, made.Pixels.Width(), made.Pixels.Height());
    Sdl::Upload(handle.get(), {0, 0}, made.Pixels);
    return levels.emplace_back(Level{key, std::move(handle), made.IsOpaque, std::move(made.Parts), frame});
}

RasterCache::Level& RasterCache::AddTarget(const Texture& texture, Variant key) {
    auto handle =
        Sdl::CreateClearTarget(renderer, static_cast<int>(texture.Width()), static_cast<int>(texture.Height()));
    return entries[&texture].Levels.emplace_back(Level{key, std::move(handle), false, {}, frame});
}

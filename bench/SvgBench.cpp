#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/files.h"
#include "platform/render.h"
#include "platform/render/backend/RasterCache.h"
#include "platform/render/backend/Svg.h"
#include "tests/support/FullSizeSvg.h"
#include "tests/support/TestWorld.h"

// SVG pictures from their text to their pixels at the largest raster the cache makes of them: a room picture at the
// board's largest zoom. The worst that the bounds of Svg.h let in, the largest shipped picture, and the refusal of one
// far past the bounds.
namespace {

// Rasterised at twice its size, a picture of this side is as large as a raster gets; one of half that side is drawn
// as large as the largest shipped room.
constexpr int WorstSide = static_cast<int>(RasterCache::MaxRasterSide / 2);
constexpr int RoomSide = 660;

void Rasterise(benchmark::State& state, const TexturePtr& texture, const std::string& name) {
    if (!texture) return state.SkipWithError("the picture was refused");
    const float largest = std::max(texture->Width(), texture->Height());
    const float scale = std::ldexp(1.0f, std::ilogb(RasterCache::MaxRasterSide / largest));
    state.SetLabel(Format("{0}, {1}x{2} pixels", name, texture->Width() * scale, texture->Height() * scale));
    for (auto _ : state) benchmark::DoNotOptimize(texture->Rasterize(scale));
}

// As many elements over the whole picture as the bounds let in, and as many of their points zigzagging over its full
// height; the rest of the elements and points just outside it.
void RasteriseTheWorstPictureWithinTheBounds(benchmark::State& state) {
    const TestWorld world;
    const auto side = static_cast<int>(state.range(0));
    const auto painted = static_cast<std::size_t>(Svg::MaxPaintedArea);
    const auto spanning = static_cast<std::size_t>(Svg::MaxOutlineSpan);
    Rasterise(state, Texture::FromSvg(FullSizeSvg(Svg::MaxElements, Svg::MaxPoints, side, painted, spanning)),
              Format("{0} elements, {1} of them full size with {2} points over its height", Svg::MaxElements, painted,
                     spanning));
}
BENCHMARK(RasteriseTheWorstPictureWithinTheBounds)->Arg(WorstSide)->Arg(RoomSide)->Unit(benchmark::kMillisecond);

// By the size of its file.
void RasteriseTheLargestShippedPicture(benchmark::State& state) {
    const TestWorld world;
    std::filesystem::path largest;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::ContentPath(""))) {
        if (entry.path().extension() == ".svg" &&
            (largest.empty() || entry.file_size() > std::filesystem::file_size(largest)))
            largest = entry.path();
    }
    Rasterise(state, Texture::Load(largest), largest.filename());
}
BENCHMARK(RasteriseTheLargestShippedPicture)->Unit(benchmark::kMillisecond);

// A hundred and fifty thousand paths, each over the whole picture: counted and refused before anything is drawn.
void RefuseAPictureFarPastTheBounds(benchmark::State& state) {
    const TestWorld world;
    const std::string svg = FullSizeSvg(150'000, 600'001, WorstSide, 150'000 - 1, 600'000);
    for (auto _ : state) benchmark::DoNotOptimize(Texture::FromSvg(svg));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * svg.size()));
}
BENCHMARK(RefuseAPictureFarPastTheBounds)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Checks the sizes in which a cache keeps drawn sprites, and that the ways of filling it agree.
 * The flag given to the cache decides whether a sharper raster is made at once or later, with a
 * softer one standing in. Rasters can be asked for singly with Get, or announced with Want, made
 * together by MakeWanted and then fetched with Get. The sprites measure 100 pixels, so a width
 * divided by 100 is the scale in use.
 */
#include "platform/render/backend/RasterCache.h"

#include <thread>
#include <tuple>

#include "platform/render/backend/RenderDevice.h"
#include "platform/text/Format.h"
#include "tests/platform/render/Stage.h"

namespace {

// What drawing learns of a raster.
std::string Described(const Raster& raster) {
    // Both stay 0 for a raster without a texture, which is then not queried. The handle itself is
    // left out, as two caches hold different textures.
    int width = 0, height = 0;
    if (raster.Handle) SDL_QueryTexture(raster.Handle, nullptr, nullptr, &width, &height);
    return Format("{0}x{1} opaque {2} fill {3} {4} {5} {6}", width, height, raster.IsOpaque, raster.Fill.r,
                  raster.Fill.g, raster.Fill.b, raster.Fill.a);
}

int WidthAt(RasterCache& cache, const SpritePtr& sprite, float scale) {
    int width = 0;
    SDL_QueryTexture(cache.Get(*sprite->GetTexture(), scale, TextureLook::Colored).Handle, nullptr, nullptr, &width,
                     nullptr);
    return width;
}

}  // namespace

TEST(RasterCache, SizesGoInPowersOfTwoWithinLimits) {
    const RenderDevice device(DisplayKind::Software);
    RasterCache cache(device.GetRenderer(), false);
    const SpritePtr sprite = Stage::Disc("#fff");
    // The smallest scale is a sixteenth, 6.25 pixels rounded up to 7, and the largest 16. A scale
    // slightly above a step keeps that step, as 1.15 does, while 1.3 goes on to 2.
    const std::pair<float, int> cases[] = {{0.001f, 7},  {0.5f, 50},  {0.7f, 100},
                                           {1.15f, 100}, {1.3f, 200}, {900, 1600}};
    for (const auto& [scale, width] : cases) EXPECT_EQ(WidthAt(cache, sprite, scale), width) << scale;
}

TEST(RasterCache, ASofterRasterStandsInUntilTheSharpOneIsReady) {
    const RenderDevice device(DisplayKind::Software);
    RasterCache cache(device.GetRenderer(), true);
    const SpritePtr sprite = Stage::Disc("#fff");
    // Leaves a raster of scale 1 in the cache, the one that stands in when scale 4 is asked for.
    WidthAt(cache, sprite, 1);
    EXPECT_EQ(WidthAt(cache, sprite, 4), 100);
    // Asks once per frame until the width changes. The limit of 30000 rounds keeps a raster that
    // never comes from hanging the test; the check below then fails.
    for (int frame = 0; frame < 30000 && WidthAt(cache, sprite, 4) == 100; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.EndFrame();
    }
    EXPECT_EQ(WidthAt(cache, sprite, 4), 400);
}

TEST(RasterCache, RastersMadeSideBySideAreThoseGetMakesOneByOne) {
    const RenderDevice device(DisplayKind::Software);
    const SpritePtr disc = Stage::Disc("#f80"), square = Stage::Square("#08f"), quarters = Stage::Quarters();
    // The first entry is there twice, so wanting the same raster again must do no harm.
    const std::tuple<SpritePtr, float, TextureLook> asked[] = {
        {disc, 1, TextureLook::Colored},     {disc, 1, TextureLook::Colored},  {disc, 3, TextureLook::Gray},
        {square, 1, TextureLook::Colored},   {square, 1, TextureLook::Gray},   {square, 0.3f, TextureLook::Silhouette},
        {quarters, 2, TextureLook::Colored}, {quarters, 2, TextureLook::Gray},
    };
    RasterCache oneByOne(device.GetRenderer(), false), sideBySide(device.GetRenderer(), false);
    for (const auto& [sprite, scale, look] : asked) sideBySide.Want(*sprite->GetTexture(), scale, look);
    sideBySide.MakeWanted();
    for (const auto& [sprite, scale, look] : asked) {
        EXPECT_EQ(Described(sideBySide.Get(*sprite->GetTexture(), scale, look)),
                  Described(oneByOne.Get(*sprite->GetTexture(), scale, look)))
            << scale << " " << static_cast<int>(look);
    }
}

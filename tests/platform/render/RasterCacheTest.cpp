#include "platform/render/backend/RasterCache.h"

#include <thread>

#include "platform/render/backend/RenderDevice.h"
#include "tests/platform/render/Stage.h"

namespace {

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
    const std::pair<float, int> cases[] = {{0.001f, 7},  {0.5f, 50},  {0.7f, 100},
                                           {1.15f, 100}, {1.3f, 200}, {900, 1600}};
    for (const auto& [scale, width] : cases) EXPECT_EQ(WidthAt(cache, sprite, scale), width) << scale;
}

TEST(RasterCache, ASofterRasterStandsInUntilTheSharpOneIsReady) {
    const RenderDevice device(DisplayKind::Software);
    RasterCache cache(device.GetRenderer(), true);
    const SpritePtr sprite = Stage::Disc("#fff");
    WidthAt(cache, sprite, 1);
    EXPECT_EQ(WidthAt(cache, sprite, 4), 100);
    for (int frame = 0; frame < 30000 && WidthAt(cache, sprite, 4) == 100; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.EndFrame();
    }
    EXPECT_EQ(WidthAt(cache, sprite, 4), 400);
}

#include <benchmark/benchmark.h>

#include <optional>
#include <set>

#include "platform/render/backend/RasterCache.h"
#include "platform/render/backend/RenderDevice.h"
#include "shell/content/Assets.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

std::set<SpritePtr> SpritesOf(const RoomData& room) {
    std::set<SpritePtr> sprites = {room.RoomSprite, room.BackgroundPatternSprite};
    for (const EnvData& env : room.Envs) sprites.insert(env.Template);
    for (const StickerStageData& stage : room.Stages) {
        for (const StickerGroupData& group : stage.Groups) {
            for (const StickerData& sticker : group.Stickers) {
                sprites.insert({sticker.StickerSprite, sticker.OutlineSprite});
                if (!sticker.AnimationDataAsset) continue;
                for (const SkeletonPart& part : sticker.AnimationDataAsset->Parts()) sprites.insert(part.Image);
            }
        }
    }
    sprites.erase(nullptr);
    return sprites;
}

std::set<SpritePtr> LoadSprites(TestWorld& world, int levelIndex) {
    return SpritesOf(*world.Await(Assets::Ins()->GetRoomData(levelIndex)));
}

// By the pixels of its sprites. Finding it also brings every bundle into the cache.
int LargestLevel(TestWorld& world) {
    std::pair<float, int> largest;
    for (int levelIndex = 0; levelIndex < Assets::Ins()->LevelCount(); ++levelIndex) {
        float pixels = 0;
        for (const SpritePtr& sprite : LoadSprites(world, levelIndex)) pixels += sprite->Size().x * sprite->Size().y;
        largest = std::max(largest, {pixels, levelIndex});
    }
    return largest.second;
}

// From the files of a downloaded room to the pixels of all its sprites on the graphics device, in a run that has
// loaded nothing yet: the rasters are made as a frame that first shows them makes them.
void LoadLargestRoomCold(benchmark::State& state) {
    TestWorld world;
    SpawnContentManagers();
    const int levelIndex = LargestLevel(world);
    state.SetLabel(Assets::Ins()->GetLevelData(levelIndex)->RoomName);
    const RenderDevice device(DisplayKind::Offscreen);
    std::optional<RasterCache> rasters;

    for (auto _ : state) {
        state.PauseTiming();
        rasters.reset();
        world.Restart();
        SpawnContentManagers();
        rasters.emplace(device.GetRenderer(), false);
        // Past the run's first frame, which alone takes its rasters from the store.
        rasters->EndFrame();
        state.ResumeTiming();
        const std::set<SpritePtr> sprites = LoadSprites(world, levelIndex);
        for (const SpritePtr& sprite : sprites) rasters->Want(*sprite->GetTexture(), 1, TextureLook::Colored);
        rasters->MakeWanted();
        for (const SpritePtr& sprite : sprites)
            benchmark::DoNotOptimize(rasters->Get(*sprite->GetTexture(), 1, TextureLook::Colored));
    }
}

// What the machine does at best for the same pixels: decoding one screen-sized PNG of the largest room's picture.
void DecodeOneScreenSizedPng(benchmark::State& state) {
    TestWorld world;
    SpawnContentManagers();
    const int levelIndex = LargestLevel(world);
    const TexturePtr room = world.Await(Assets::Ins()->GetRoomData(levelIndex))->RoomSprite->GetTexture();
    const TempFolder folder;
    const std::string path = folder.Path() + "/room.png";
    room->Rasterize(static_cast<float>(Screen::Height()) / room->Height()).SavePng(path);

    for (auto _ : state) benchmark::DoNotOptimize(Picture::Load(path));
}

}  // namespace

BENCHMARK(LoadLargestRoomCold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecodeOneScreenSizedPng)->Unit(benchmark::kMillisecond)->UseRealTime();

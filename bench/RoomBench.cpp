#include <benchmark/benchmark.h>

#include "platform/render.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "shell/content/Assets.h"
#include "tests/support/PlayWorld.h"

namespace {

int LevelWithMostStickers() {
    PlayWorld world;
    std::pair<size_t, int> largest;
    for (int level = 0; level < Assets::Ins()->LevelCount(); ++level) {
        world.LoadLevel(level);
        largest = std::max(largest, {world.GetRoom().Stickers().size(), level});
    }
    return largest.second;
}

// The heaviest frame of a level: all of the room but one sticker is placed and animated, and that one is folding.
class LargestRoomWithAFold {
public:
    LargestRoomWithAFold() : level(LevelWithMostStickers()) {
        Display::Open(DisplayKind::Offscreen);
        Display::DrawEveryFrame();
        world.LoadLevel(level);
        folding = &world.GetSticker(0);
        for (Sticker* sticker : world.GetRoom().Stickers()) {
            if (sticker != folding) sticker->AppearAndStartAnim();
        }
        world.Step();
    }

    void Step() {
        // Its own object is hidden from the fold's second frame to its end.
        if (folding->Object().ActiveSelf()) folding->TestStick();
        world.Step();
    }

private:
    int level;
    PlayWorld world;
    Sticker* folding = nullptr;
};

// Only what moves is drawn again.
void FrameOfTheLargestRoomWithAFoldRunning(benchmark::State& state) {
    LargestRoomWithAFold room;
    for (auto _ : state) room.Step();
}
BENCHMARK(FrameOfTheLargestRoomWithAFoldRunning)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same while the board pans a pixel at a time, so that the whole screen is drawn again.
void FrameOfTheLargestRoomWithAFoldRunningWhilePanning(benchmark::State& state) {
    LargestRoomWithAFold room;
    Transform& camera = Camera::Main()->GetTransform();
    const Vector3 start = camera.Position();
    int frame = 0;
    for (auto _ : state) {
        camera.SetPosition(start + Vector3{0.01f * static_cast<float>(frame++ % 20), 0, 0});
        room.Step();
    }
}
BENCHMARK(FrameOfTheLargestRoomWithAFoldRunningWhilePanning)->Unit(benchmark::kMillisecond)->UseRealTime();

// With empty pools, as for the first level of a run.
void BuildTheLargestRoomAndItsTray(benchmark::State& state) {
    const int level = LevelWithMostStickers();
    std::optional<PlayWorld> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.emplace();
        LevelManager::Ins()->SetCurrentRoomData(world->Await(Assets::Ins()->GetRoomData(level)));
        state.ResumeTiming();

        Room::Ins()->Init();
        StickerMenu::Ins()->Init();
        Room::Ins()->CheckRoomState();
        StickerMenu::Ins()->CheckRoomState();
    }
}
BENCHMARK(BuildTheLargestRoomAndItsTray)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

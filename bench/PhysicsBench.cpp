#include <benchmark/benchmark.h>

#include "platform/physics.h"
#include "platform/render.h"
#include "tests/support/TestWorld.h"

// The first use of a sticker's outline as a collider: rasterise, trace, simplify.
static void TraceOfAStickerOutline(benchmark::State& state) {
    TestWorld world;
    const TexturePtr texture = Texture::Load("rooms/living_room/armchair_outline.svg");
    for (auto _ : state) {
        // A new sprite each time, so that nothing is taken from the cache.
        benchmark::DoNotOptimize(PhysicsShapes::Of(Sprite::Create(texture)));
    }
}
BENCHMARK(TraceOfAStickerOutline)->Unit(benchmark::kMillisecond);

// A frame with falling, growing stickers: one fixed step at most, with their shapes rebuilt as they scale.
static void FrameOf20GrowingStickerBodies(benchmark::State& state) {
    TestWorld world(1.0 / 50);
    const std::vector<Path>& shapes = PhysicsShapes::Of(Sprite::Load("rooms/living_room/armchair_outline.svg"));
    std::vector<Transform*> bodies;
    for (int i = 0; i < 20; ++i) {
        auto& body = world.Spawn<Rigidbody2D>("Sticker", [&](Rigidbody2D& rigidbody) {
            rigidbody.GetTransform().SetPosition({static_cast<float>(i % 5) * 2, static_cast<float>(i / 5) * 2, 0});
            rigidbody.Object().AddComponent<PolygonCollider2D>().Paths = shapes;
        });
        body.SetGravityScale(0);
        bodies.push_back(&body.GetTransform());
    }
    float scale = 0.5f;
    for (auto _ : state) {
        scale = scale > 1 ? 0.5f : scale + 0.01f;
        for (Transform* body : bodies) body->SetLocalScale(Vector3::Uniform(scale));
        world.Step();
    }
}
BENCHMARK(FrameOf20GrowingStickerBodies)->Unit(benchmark::kMicrosecond);

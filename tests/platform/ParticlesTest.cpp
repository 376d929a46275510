/*
 * Steps particle systems through simulated time and checks how many particles live, where they are
 * and which events are raised. The ParticleSystem tests count particles against burst, rate and
 * lifetime, and compare two runs for equal positions. The UIParticleEffect tests share the
 * CoinFlight fixture, which writes down its events as words in the order they arrive, so one
 * string comparison checks both their number and their order.
 */
#include <gmock/gmock.h>

#include "platform/particles.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::SizeIs;

ParticleSystem& AddSystem(const ParticleSettings& settings, Transform* parent = nullptr) {
    // Held until the return, because the settings are assigned after the component is added and
    // PlayOnEnable must still see them: the first test finds the burst of 5 before any step.
    const BuildScope scope;
    auto& system = SceneObject::Create("Particles", parent).AddComponent<ParticleSystem>();
    system.Settings() = settings;
    return system;
}

TEST(ParticleSystem, EmitsItsBurstAndRateAtAnyFrameRateThenEnds) {
    for (double delta : {1.0 / 144, 1.0 / 60, 0.3}) {
        TestWorld world(delta);
        ParticleSystem& system =
            AddSystem({.PlayOnEnable = true, .Burst = 5, .Rate = 10, .Duration = 1, .Lifetime = {2}});
        EXPECT_THAT(system.Particles(), SizeIs(5));
        world.StepSeconds(1.5);
        // 5 from the burst and 10 a second for 1 second make 15, and none has reached its lifetime
        // of 2. The last is born at about 1 second and gone by 3, well before the 3.6 seconds at
        // which the system must have ended.
        EXPECT_THAT(system.Particles(), SizeIs(15)) << delta;
        world.StepSeconds(2.1);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST(ParticleSystem, SimulateRestartsItAndItsChildrenAndPlayGoesOnFromThere) {
    TestWorld world;
    const ParticleSettings stream{.Burst = 1, .Rate = 4, .Duration = 10, .Loop = true, .Lifetime = {3}};
    ParticleSystem& parent = AddSystem(stream);
    ParticleSystem& child = AddSystem(stream, &parent.GetTransform());
    // These 50 must vanish when Simulate on the parent restarts the child.
    child.Emit(50);

    parent.Simulate(2);
    world.StepSeconds(1);
    parent.Play();
    // 1 + 4 * 2 = 9 from the simulated 2 seconds: the second stepped after Simulate adds nothing,
    // since the system stands still until Play.
    EXPECT_THAT(child.Particles(), SizeIs(9));
    world.StepSeconds(0.5);
    parent.Stop();
    world.StepSeconds(0.25);
    // Half a second at 4 a second adds 2. Stop ends the emission but leaves the living alone, and
    // at 2.75 seconds none has reached its lifetime of 3.
    EXPECT_THAT(child.Particles(), SizeIs(11));

    parent.Object().SetActive(false);
    EXPECT_THAT(child.Particles(), SizeIs(0));
}

TEST(ParticleSystem, IsBornOnTheOpaquePartOfItsShapeAndTheSameInEveryRun) {
    std::vector<Vector2> runs[2];
    for (auto& places : runs) {
        TestWorld world;
        ParticleSystem& system = AddSystem({});
        system.SetShapeSprite(Sprite::Create(
            Texture::FromSvg(R"(<svg width="400" height="200"><rect x="200" width="200" height="100"/></svg>)")));
        system.Emit(100);
        for (const Particle& particle : system.Particles()) places.push_back(particle.Position);
    }
    // At 100 pixels a unit with the origin in the middle, the drawn x of 200 to 400 becomes 0 to
    // 2, and the upper 100 pixels become 0 to 1, as y points up here.
    const Rect topRightQuarter{0, 0, 2, 1};
    for (Vector2 place : runs[0]) EXPECT_TRUE(topRightQuarter.Contains(place)) << place.x << ", " << place.y;
    EXPECT_EQ(runs[0], runs[1]);
}

// Three coins on an overlay canvas, bound for a counter on a camera canvas.
struct CoinFlight {
    // Declared first, so that it exists before the members below build their objects in it, and is
    // destroyed after them.
    TestWorld world;
    Camera& camera = world.Spawn<Camera>();
    RectTransform& counter = UnderNewCanvas(RenderMode::Camera).GetRectTransform();
    UIParticleEffect& effect = UnderNewCanvas(RenderMode::Overlay).AddComponent<UIParticleEffect>();
    std::string heard;

    CoinFlight() {
        camera.GetTransform().SetPosition({7, -3, -10});
        counter.SetAnchoredPosition({-300, 800});
        effect.Settings() = {.Burst = 3, .Lifetime = {1, 2}, .Speed = {500}, .Drag = 5};
        effect.SetAttractor(&counter);
        effect.OnFirstArrival().Bind([this] { heard += "first "; });
        effect.OnArrival().Bind([this] { heard += "coin "; });
        effect.OnStop().Bind([this] { heard += "stop "; });
    }

    static SceneObject& UnderNewCanvas(RenderMode mode) {
        auto& canvas = SceneObject::CreateUI("Canvas").AddComponent<Canvas>();
        canvas.SetRenderMode(mode);
        return SceneObject::CreateUI("Item", &canvas.GetTransform());
    }
};

TEST(UIParticleEffect, ArrivesAtItsAttractorOnAnotherCanvas) {
    CoinFlight flight;
    flight.effect.Settings().Lifetime = {1};
    flight.effect.GetTransform().SetLocalScale({2, 2, 1});
    flight.effect.Play();
    // One step that ends just short of the lifetime of 1: no coin has arrived yet, but all of them
    // must be almost there.
    flight.world.StepBy(0.999);

    EXPECT_EQ(flight.heard, "");
    ASSERT_THAT(flight.effect.Particles(), SizeIs(3));
    for (const Particle& coin : flight.effect.Particles()) {
        const Vector2 onScreen = flight.effect.GetTransform().TransformPoint(coin.Position).XY();
        // The counter sits at (-300, 800) from the middle of the screen, (540, 960), so the goal
        // is (240, 1760) wherever the camera stands.
        EXPECT_LT(Vector2::Distance(onScreen, {540 - 300, 960 + 800}), 10);
    }
}

TEST(UIParticleEffect, RaisesItsEventsWhateverHappensOnTheWay) {
    struct Case {
        const char* name;
        void (*happen)(CoinFlight&);
        const char* heard = "first coin coin coin stop ";
    };
    // Playing again in flight adds three coins, yet "first" and "stop" are still heard once. An
    // effect destroyed by a listener falls silent after "first".
    const Case cases[] = {
        {"nothing", [](CoinFlight&) {}},
        {"attractor destroyed", [](CoinFlight& f) { Destroy(f.counter.Object()); }},
        {"hidden", [](CoinFlight& f) { f.effect.Object().SetActive(false); }},
        {"one long frame", [](CoinFlight& f) { f.world.StepBy(10); }},
        {"failing listener",
         [](CoinFlight& f) { f.effect.OnFirstArrival().AddListener([] { throw std::runtime_error("bad"); }); }},
        {"played again", [](CoinFlight& f) { f.effect.Play(); }, "first coin coin coin coin coin coin stop "},
        {"destroyed by a listener",
         [](CoinFlight& f) { f.effect.OnFirstArrival().AddListener([&f] { Destroy(f.effect.Object()); }); }, "first "},
    };
    for (const Case& each : cases) {
        CoinFlight flight;
        flight.effect.Play();
        // Lifetimes run from 1 to 2 seconds, so this is still before the first arrival, and the 3
        // seconds below outlast the last one.
        flight.world.StepSeconds(0.5);
        each.happen(flight);
        flight.world.StepSeconds(3);
        EXPECT_EQ(flight.heard, each.heard) << each.name;
    }
}

TEST(UIParticleEffect, AnEffectWithoutParticlesStillArrivesAndStopsOnEveryPlay) {
    CoinFlight flight;
    flight.effect.Settings().Burst = 0;
    for (int play = 0; play < 2; ++play) {
        flight.effect.Play();
        flight.world.Step(3);
    }
    EXPECT_EQ(flight.heard, "first stop first stop ");
}

}  // namespace

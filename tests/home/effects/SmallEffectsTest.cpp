/*
 * Each test puts one visual effect on a bare scene object, steps the world by fixed times and
 * compares positions, scales, colours or raised events with values worked out beforehand. Several
 * effects are filled in while a BuildScope is open or their object is inactive, and start only
 * afterwards. Where chance plays a part, a seed or a range of zero width keeps the outcome
 * repeatable.
 */
#include <gmock/gmock.h>

#include <set>

#include "home/effects/GlowAnim.h"
#include "home/effects/PlayParticleSystemOnShow.h"
#include "home/effects/ScrollingSpriteRenderer.h"
#include "home/effects/SkeletalEventHandlers.h"
#include "home/effects/StarsAnim.h"
#include "home/effects/TicketAnim.h"
#include "platform/random.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Image& AddImage(std::string name, Transform* parent = nullptr) {
    return SceneObject::CreateUI(std::move(name), parent).AddComponent<Image>();
}

TEST(TicketAnim, JumpsOnFromWhereTheLastJumpLanded) {
    TestWorld world;
    Image& ticket = AddImage("Ticket");
    auto& jump = ticket.Object().AddComponent<TicketAnim>();
    jump.rectTransform = &ticket.GetRectTransform();
    jump.image = &ticket;
    ticket.GetRectTransform().SetAnchoredPosition({10, 20});

    // Each jump carries the ticket 150 to the right, from 10 to 160 and then from 160 to 310. The
    // second round sets no position, so it passes only if Play starts from the last landing.
    for (float landing : {160.0f, 310.0f}) {
        const float start = landing - 150;
        jump.Init();  // prepares nothing, and so resets nothing
        jump.Play();
        // Matters in the second round, because the first jump left the image at alpha 0.
        EXPECT_EQ(ticket.GetColor().a, 1);
        world.StepSeconds(0.5);
        EXPECT_NEAR(ticket.GetRectTransform().AnchoredPosition().x, start, 1e-3) << "up and hanging";
        EXPECT_NEAR(ticket.GetRectTransform().AnchoredPosition().y, 220, 1e-3);
        world.StepSeconds(0.75);
        EXPECT_NEAR(ticket.GetRectTransform().AnchoredPosition().x, landing, 1e-3);
        EXPECT_NEAR(ticket.GetRectTransform().AnchoredPosition().y, 20, 1e-3);
        EXPECT_EQ(ticket.GetColor().a, 0);
        // Taken after the landing, so another quarter of a second must leave the angle untouched.
        const float angle = ticket.GetRectTransform().LocalEulerAngles().z;
        world.StepSeconds(0.25);
        EXPECT_EQ(ticket.GetRectTransform().LocalEulerAngles().z, angle) << "the spin ends with the fall";
    }
}

TEST(GlowAnim, KeepsTheDurationsItDrewWhenItIsEnabledAgain) {
    TestWorld world;
    Random::Seed(7);
    Image* glow = nullptr;
    {
        // The ranges are filled in inside the scope, so they are in place when the animation
        // starts.
        const BuildScope scope;
        glow = &AddImage("Glow");
        auto& anim = glow->Object().AddComponent<GlowAnim>();
        anim.rotationDuration = {2, 20};
        anim.fadeAndScaleDuration = {1, 5};
        anim.fadeValue = {0.2f, 1};
        anim.scaleValue = {0.5f, 1.5f};
    }
    // Checks that fade and scale begin at the lower ends of their ranges, reads rotation and alpha
    // half a second later, then hides the glow so that the next activation starts afresh.
    const auto sample = [&] {
        EXPECT_EQ(glow->GetColor().a, 0.2f);
        EXPECT_EQ(glow->GetRectTransform().LocalScale().x, 0.5f);
        world.StepSeconds(0.5);
        const std::pair seen{glow->GetRectTransform().LocalEulerAngles().z, glow->GetColor().a};
        glow->Object().SetActive(false);
        return seen;
    };
    const auto first = sample();
    // Moves the random sequence on. Durations drawn anew on activation would then differ from the
    // first ones, and so would the second sample.
    for (int draw = 0; draw < 10; ++draw) Random::Value();
    glow->Object().SetActive(true);
    const auto again = sample();
    EXPECT_NEAR(again.first, first.first, 1e-3);
    EXPECT_NEAR(again.second, first.second, 1e-4);
    // Without this, two samples stuck at the starting alpha of 0.2 would also count as equal.
    EXPECT_GT(first.second, 0.2f);
}

TEST(StarsAnim, StartsItsStarsOutOfStep) {
    TestWorld world;
    RectTransform& group = SceneObject::CreateUI("Stars").GetRectTransform();
    group.Object().SetActive(false);
    auto& stars = group.Object().AddComponent<StarsAnim>();
    for (int i = 0; i < 2; ++i) {
        Image& image = AddImage("Star", &group);
        auto& star = image.Object().AddComponent<StarAnim>();
        // Both stars take exactly one second, so a difference in height can only come from where
        // in the cycle they start.
        star.durationRange = {1, 1};
        star.posYValue = {0, 100};
        star.scaleValue = {1, 2};
        star.starRt = &image.GetRectTransform();
        stars.stars.push_back(&star);
    }
    group.Object().SetActive(true);
    world.Step();
    const auto y = [&](int star) { return stars.stars[star]->starRt->AnchoredPosition().y; };
    EXPECT_GT(std::abs(y(0) - y(1)), 1);
    for (int star = 0; star < 2; ++star) {
        // Height runs from 0 to 100 while scale runs from 1 to 2, so at a height of 50 the scale
        // must be 1.5.
        EXPECT_NEAR(stars.stars[star]->starRt->LocalScale().x, 1 + y(star) / 100, 1e-3) << "rise and swell agree";
    }
}

TEST(ScrollingSpriteRenderer, KeepsTheSignsOfItsSpeedUnlessItIsToldToDraw) {
    struct Case {
        bool isRandomDirection;
        uint64_t seed;
    };
    std::set<std::pair<bool, bool>> drawnSigns;
    for (const Case c : {Case{false, 1}, Case{false, 2}, Case{true, 1}, Case{true, 2}, Case{true, 3}, Case{true, 4},
                         Case{true, 5}, Case{true, 6}}) {
        TestWorld world;
        Random::Seed(c.seed);
        auto& renderer = SceneObject::Create("Pattern").AddComponent<SpriteRenderer>();
        // Held from before the scroller is added, to show later that the renderer has moved to
        // another material and that this one kept its zero offset.
        const MaterialPtr shared = renderer.GetMaterial();
        auto& scroll = renderer.Object().AddComponent<ScrollingSpriteRenderer>();
        scroll.spriteRenderer = &renderer;
        scroll.isRandomDirection = c.isRandomDirection;
        scroll.speed = {0.5f, -0.25f};
        world.StepSeconds(1);
        const Vector2 offset = renderer.GetMaterial()->MainTextureOffset();
        EXPECT_NE(renderer.GetMaterial(), shared) << "scrolls a copy";
        EXPECT_EQ(shared->MainTextureOffset(), Vector2{});
        if (!c.isRandomDirection) {
            // One second at 0.5 and -0.25 gives about those offsets; the looser bounds leave room
            // for a few frames.
            EXPECT_GT(offset.x, 0.4f);
            EXPECT_LT(offset.y, -0.2f);
        }
        drawnSigns.insert({offset.x > 0, offset.y > 0});
    }
    // The fixed cases add a single pair, positive x with negative y. More than two pairs therefore
    // means that the random cases drew at least two others.
    EXPECT_GT(drawnSigns.size(), 2u);
}

TEST(PlayParticleSystemOnShow, RunsAheadOnlyWhenASimulationTimeIsSet) {
    for (const float simulateTime : {0.0f, 2.0f}) {
        TestWorld world;
        auto& system = SceneObject::Create("Sparkles").AddComponent<ParticleSystem>();
        system.Object().SetActive(false);
        // A lifetime of 5 outlasts the 2 simulated seconds, so no particle has died when they are
        // counted: 10 a second for 2 seconds makes 20, and no simulation makes 0.
        system.Settings() = {.Rate = 10, .Duration = 10, .Loop = true, .Lifetime = {5}};
        auto& show = system.Object().AddComponent<PlayParticleSystemOnShow>();
        show.ps = &system;
        show.simulateTime = simulateTime;
        system.Object().SetActive(true);
        EXPECT_TRUE(system.IsPlaying());
        EXPECT_EQ(system.Particles().size(), static_cast<size_t>(simulateTime * 10)) << simulateTime;
    }
}

class SkeletonEvents : public testing::Test {
protected:
    TestWorld world;
    SkeletalGraphic& graphic = SceneObject::CreateUI("Gift").AddComponent<SkeletalGraphic>();
    std::vector<std::string> raised;

    SkeletonEvents() {
        const AnimationClip open{"open", 1, {}, {{"burst", 0.25f}, {"lid", 0.5f}, {"thud", 0.75f}}};
        graphic.SetData(SkeletonData::Create({}, {open}));
    }
    void Play() {
        graphic.State().SetAnimation(0, "open", false);
        // Runs past the end of the one-second clip, so its three events have all gone by, once
        // each because it does not loop.
        world.StepSeconds(1.1);
    }
    // The mark is separate from the event name, so two configs for the same event can be told
    // apart in `raised`.
    SkeletonEventConfig Config(std::string name, std::string mark) {
        SkeletonEventConfig config{std::move(name), {}};
        config.OnEvent.Bind([this, mark] { raised.push_back(mark); });
        return config;
    }
};

TEST_F(SkeletonEvents, TheFirstConfigOfANameIsRaisedAndUnknownEventsRaiseNothing) {
    auto& handlers = graphic.Object().AddComponent<SkeletalGraphicEventHandlers>();
    handlers.animationGraphic = &graphic;
    handlers.eventConfigs.push_back(Config("lid", "first lid"));
    handlers.eventConfigs.push_back(Config("burst", "burst"));
    handlers.eventConfigs.push_back(Config("lid", "second lid"));
    // The configs were added after the component was; this enables it once more with the list
    // complete.
    handlers.Object().SetActive(false);
    handlers.Object().SetActive(true);
    Play();
    // The order follows the clip, burst at 0.25 and lid at 0.5, not the order of the configs. The
    // thud has no config and leaves no trace.
    EXPECT_THAT(raised, ElementsAre("burst", "first lid"));

    raised.clear();
    handlers.SetEnabled(false);
    Play();
    EXPECT_THAT(raised, IsEmpty());
}

TEST_F(SkeletonEvents, TheSingleGraphicHandlerListensFromCreationToDestruction) {
    SkeletalGraphicEventHandler* handler = nullptr;
    {
        const BuildScope scope;
        handler = &SceneObject::CreateUI("Handler").AddComponent<SkeletalGraphicEventHandler>();
        handler->animationGraphic = &graphic;
        handler->eventName = "thud";
        handler->onEvent.Bind([this] { raised.push_back("thud"); });
    }
    // Hides only the handler's own object; the graphic sits on another one and keeps playing.
    handler->Object().SetActive(false);
    Play();
    EXPECT_THAT(raised, ElementsAre("thud")) << "disabled, it still hears";
    DestroyImmediate(handler->Object());
    Play();
    EXPECT_THAT(raised, ElementsAre("thud"));
}

}  // namespace

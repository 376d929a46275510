/*
 * Drags, flings and wheels a horizontal ScrollRect with a simulated mouse and checks where its
 * content comes to rest. The fixture builds the view, the content and the scroll component, and
 * Pull leaves the button down, so a test decides itself when to release. Stepping the world
 * afterwards gives coasting and springing back their time.
 */
#include <gtest/gtest.h>

#include "tests/support/UIWorld.h"

namespace {

// A 400 wide view on a centred row of 1000, so the row's x may run from -300 to 300.
struct ScrollRectTest : testing::Test {
    ScrollRectTest() {
        content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        content.SetAnchoredPosition({});
        scroll.content = &content;
        scroll.vertical = false;
    }
    float X() const { return content.AnchoredPosition().x; }
    // Starts a drag, then pulls the content by a distance and holds on.
    void Pull(float distance, int frames = 10) {
        // The first 20 pixels only start the drag and don't count towards the distance; the drift
        // of 50 upwards must not move the content.
        world.mouse.Press({200, 100});
        world.mouse.Move({220, 100});
        world.mouse.Glide({220 + distance, 150}, frames);
    }

    UIWorld world;
    RectTransform& view = world.AddBox("View", {0, 0, 400, 200});
    RectTransform& content = world.AddBox("Content", {0, 0, 1000, 200}, &view);
    ScrollRect& scroll = view.Object().AddComponent<ScrollRect>();
};

struct BeginOnlyForwarder : Component, IBeginDragHandler, IDragHandler {
    void OnBeginDrag(const PointerEventData& event) override {
        // Relies on a ScrollRect on this object or above it. Only the beginning is passed on, so
        // the ScrollRect hears of no further movement and no end.
        Object().GetComponentInParent<ScrollRect>()->OnBeginDrag(event);
    }
    void OnDrag(const PointerEventData&) override {}
};

}  // namespace

TEST_F(ScrollRectTest, FollowsTheFingerAlongItsAxisAndReportsEachChangeOnce) {
    std::vector<float> reported;
    scroll.OnValueChanged().AddListener([&](Vector2 position) { reported.push_back(position.x); });
    Pull(-150, 1);
    world.Step(60);
    world.mouse.Release();
    world.Step(10);
    EXPECT_EQ(content.AnchoredPosition(), Vector2(-150, 0));
    // The position runs from 0 at x 300 to 1 at x -300, so x -150 gives 450 / 600 = 0.75. The 60
    // held frames add no report, and after them the release has no speed left to coast on.
    EXPECT_EQ(reported, (std::vector{0.5f, 0.75f}));
}

TEST_F(ScrollRectTest, AFlingCoastsUntilTheNextPress) {
    Pull(-50);
    world.mouse.Release();
    world.Step(10);
    const float coasted = X();
    EXPECT_LT(coasted, -70);
    world.mouse.Press({200, 100});
    world.Step(10);
    EXPECT_EQ(X(), coasted);
}

TEST_F(ScrollRectTest, ElasticContentResistsPastItsEndAndSpringsBack) {
    Pull(500);
    EXPECT_GT(X(), 320);
    EXPECT_LT(X(), 410);
    world.mouse.Release();
    world.StepSeconds(2);
    EXPECT_EQ(X(), 300);
    EXPECT_EQ(scroll.Velocity(), Vector2());
}

TEST_F(ScrollRectTest, ClampedContentAndTheWheelStopAtTheEnds) {
    scroll.movementType = MovementType::Clamped;
    Pull(500);
    EXPECT_EQ(X(), 300);
    world.mouse.Release();
    world.mouse.ScrollWheel({200, 100}, -1);
    // One notch moves the content by 120; twenty would make 2400, so the end has to stop it.
    EXPECT_NEAR(X(), 180, 0.01);
    world.mouse.ScrollWheel({200, 100}, -20);
    EXPECT_EQ(X(), -300);
}

TEST_F(ScrollRectTest, ScrollingToAnEndUsesTheLayoutStillToCome) {
    content.Object().AddComponent<HorizontalLayoutGroup>();
    content.Object().AddComponent<ContentSizeFitter>().SetHorizontalFit(FitMode::PreferredSize);
    RectTransform& item = world.AddRect("Item", {0, 0, 2000, 100}, &content);
    scroll.SetHorizontalNormalizedPosition(0);
    // No frame has run since the item was added, so the range must already come from the new
    // width: (2000 - 400) / 2 = 800.
    EXPECT_EQ(X(), 800);

    item.SetSizeDelta({100, 100});
    world.StepSeconds(2);
    EXPECT_EQ(X(), 0) << "a short row rests in the middle, by its pivot";
}

TEST_F(ScrollRectTest, AForwardedDragThatNeverEndsLetsGoWithThePointer) {
    content.Object().AddComponent<BeginOnlyForwarder>();
    Pull(30);
    // Put past its end of 300, the content springs back only once the drag counts as over, though
    // no end was forwarded.
    content.SetAnchoredPosition({400, 0});
    world.mouse.Release();
    world.StepSeconds(3);
    EXPECT_EQ(X(), 300);
}

TEST_F(ScrollRectTest, DisablingFreezesItInMidDrag) {
    Pull(-50);
    scroll.SetEnabled(false);
    world.mouse.Glide({0, 100});
    world.mouse.Release();
    scroll.SetEnabled(true);
    world.Step(10);
    EXPECT_EQ(X(), -50);
}

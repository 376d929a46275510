/*
 * Checks canvases by their geometry, by pixels of a software-rendered frame and by clicks. Most
 * scenes are built from plain boxes in a UIWorld, on coordinates whose y grows upwards.
 * ExpectOnScreen then draws the scene and compares chosen points with the expected colours. A
 * probe's text names the point in a failure message, so one scene can cover several drawing rules.
 */
#include <gtest/gtest.h>

#include "platform/render.h"
#include "tests/support/UIWorld.h"

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Black{0, 0, 0};

struct Probe {
    const char* what;
    int x, y;
    Color expected;
};

void ExpectOnScreen(std::initializer_list<Probe> probes) {
    Display::Open(DisplayKind::Software);
    const Picture screen = ScreenCapture::Read();
    for (const Probe& probe : probes) {
        const Pixel pixel = screen.At(probe.x, probe.y);
        // Colours run from 0 to 1 and pixels from 0 to 255; the margin of 6 absorbs rounding and
        // blending.
        EXPECT_NEAR(pixel.r, probe.expected.r * 255, 6) << probe.what;
        EXPECT_NEAR(pixel.g, probe.expected.g * 255, 6) << probe.what;
        EXPECT_NEAR(pixel.b, probe.expected.b * 255, 6) << probe.what;
    }
}

SpritePtr Disc() {
    return Sprite::Create(Texture::FromSvg(R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50"/></svg>)"));
}

}  // namespace

TEST(Canvas, ExpandsFromItsReferenceSizeAndFollowsItsCamera) {
    struct Case {
        int width, height;
        float scaleFactor;
        Vector2 size;
    };
    // The scale is the smaller of width / 1080 and height / 1920. For 1620 x 2160 that is min(1.5,
    // 1.125) = 1.125, and dividing the screen by it gives 1440 x 1920.
    for (const Case c : {Case{1080, 2400, 1, {1080, 2400}}, Case{540, 960, 0.5f, {1080, 1920}},
                         Case{1620, 2160, 1.125f, {1440, 1920}}}) {
        UIWorld world(EngineOptions{.screenWidth = c.width, .screenHeight = c.height});
        const Canvas& game = world.AddCameraCanvas({});
        game.WorldCamera()->GetTransform().SetPosition({3, -2, -10});
        world.Step();

        EXPECT_EQ(game.ScaleFactor(), c.scaleFactor);
        EXPECT_EQ(game.GetRectTransform().Size(), c.size);
        EXPECT_EQ(RectTransformUtility::ScreenRect(world.canvas.GetRectTransform()),
                  Rect::FromMinMax({}, Screen::Size()));
        // Whatever its height in canvas units, the top edge lies 9.6 world units above the camera:
        // -2 + 9.6 = 7.6.
        const Vector3 top = game.GetTransform().TransformPoint({0, c.size.y / 2});
        EXPECT_LT(Vector3::Distance(top, {3, 7.6f, 0}), 1e-4);
    }
}

TEST(Canvas, DrawsThroughGroupsClipsFillsAndGradients) {
    UIWorld world;
    world.AddBox("Ground", {0, 0, 1080, 400}, nullptr, Black);
    RectTransform& faded = world.AddRect("Faded", {0, 0, 100, 100});
    faded.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& inner = world.AddBox("Own order", {0, 0, 100, 100}, &faded, Red).Object();
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Sorting on its own must not free the box from the outer group: 0.5 * 0.5 leaves a quarter of
    // the red over black.
    inner.AddComponent<Canvas>().SetOverrideSorting(true);

    RectTransform& window = world.AddRect("Window", {200, 0, 100, 100});
    window.Object().AddComponent<RectMask2D>();
    world.AddBox("Clipped", {0, 0, 100, 200}, &window, Red);

    Image& dial = *world.AddBox("Dial", {400, 0, 100, 100}, nullptr, Red).Object().GetComponent<Image>();
    dial.SetType(ImageType::Filled);
    dial.SetFillMethod(FillMethod::Clockwise);
    // Three tenths of a turn is 108 degrees, clockwise from the top. The upper right corner at 45
    // degrees is filled, the lower right one at 135 is not.
    dial.SetFillAmount(0.3f);

    // The first colour is at the top, so at 300 of 400 the mix is three quarters red and one
    // quarter blue.
    world.AddBox("Sky", {600, 0, 100, 400}).Object().AddComponent<GradientEffect>().SetColors(Red, {0, 0, 1});
    world.AddBox("Off", {800, 0, 100, 100}).Object().AddComponent<Canvas>().SetEnabled(false);

    ExpectOnScreen({{"nested alphas", 50, 50, {0.25f, 0, 0}},
                    {"inside the clip", 250, 50, Red},
                    {"outside the clip", 250, 150, Black},
                    {"the dial's first corner", 495, 95, Red},
                    {"the dial's second corner", 495, 5, Black},
                    {"high in the gradient", 650, 300, {0.75f, 0, 0.25f}},
                    {"a disabled canvas", 850, 50, Black}});
}

TEST(Canvas, AnInvertedMaskCutsAHoleThatClosesWithItsShape) {
    UIWorld world;
    world.AddBox("Ground", {0, 0, 400, 400}, nullptr, Red);
    RectTransform& iris = world.AddRect("Iris", {0, 0, 400, 400});
    world.AddBox("Cover", {0, 0, 400, 400}, &iris, Black);
    Image& hole = *world.AddBox("Hole", {100, 100, 200, 200}, &iris).Object().GetComponent<Image>();
    hole.SetSprite(Disc());
    // The image does not draw itself but still lends the mask its shape.
    hole.SetEnabled(false);
    auto& mask = iris.Object().AddComponent<Mask>();
    mask.shape = &hole;
    mask.inverted = true;
    // The point 105, 105 is inside the hole's box but about 134 from its centre, outside the
    // disc's radius of 100. It shows that the sprite's outline cuts the hole, not the rectangle.
    ExpectOnScreen({{"in the hole", 200, 200, Red}, {"its corner", 105, 105, Black}, {"beside it", 20, 20, Black}});

    // A shape scaled to nothing leaves no hole, so the cover is whole again.
    hole.GetTransform().SetLocalScale({});
    ExpectOnScreen({{"closed", 200, 200, Black}});
}

TEST(Canvas, InTheWorldItKeepsItsPlaceAndSizeAndIsHitWhereItIsSeen) {
    UIWorld world;
    const Canvas& screen = world.AddCameraCanvas({1, 0});
    SceneObject& holder = SceneObject::Create("Board");
    holder.GetTransform().SetLocalScale(Vector3::Uniform(2));
    Canvas& bubble = SceneObject::CreateUI("Bubble", &holder.GetTransform()).AddComponent<Canvas>();
    bubble.SetRenderMode(RenderMode::World);
    bubble.SetWorldCamera(screen.WorldCamera());
    RectTransform& rect = bubble.GetRectTransform();
    rect.SetSize({100, 50});
    // With the holder's scale of 2, one canvas unit is 0.02 world units, which makes the canvas 2
    // wide and 1 high.
    rect.SetLocalScale(Vector3::Uniform(0.01f));
    rect.SetLocalPosition({2, 3, 0});
    int clicks = 0;
    RectTransform& box = world.AddBox("Button", Rect::FromMinMax({}, {100, 50}), &rect);
    box.Object().AddComponent<Button>().OnClick().Bind([&] { ++clicks; });
    world.Step();

    EXPECT_EQ(rect.Position(), Vector3(4, 6, 0));
    EXPECT_EQ(rect.Size(), Vector2(100, 50));
    world.mouse.Click(PointerDriver::ScreenPoint(Vector3{4.5f, 6.2f, 0}));
    // Two units beside the canvas's position is past its edge, while the click before it was only
    // half a unit to the side.
    world.mouse.Click(PointerDriver::ScreenPoint(Vector3{6, 6, 0}));
    EXPECT_EQ(clicks, 1);
}

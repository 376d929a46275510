/*
 * Draws small scenes with the software and the GL renderer and checks the pixels that come out.
 * Sprites, meshes, masks and cameras are put on a stage, and a sketch component runs free painter
 * calls inside the same drawing pass. Reading the screen is what draws the next picture, so a test
 * changes a component or a captured variable and simply reads again. Later tests compare two ways
 * of drawing the same scene, such as part against whole, to show that shortcuts leave the picture
 * unchanged.
 */
#include "tests/platform/render/Stage.h"

namespace {

// Draws whatever a test wants, in screen pixels.
struct Sketch : Renderer {
    void Draw(Painter& painter) override { strokes(painter); }
    bool IsOverlay() const override { return true; }

    std::function<void(Painter&)> strokes;
};

// Both renderers must give the same picture.
struct Drawing : testing::TestWithParam<DisplayKind>, Stage {
    Drawing() : Stage(GetParam()) {}

    // The strokes are stored and run at each later read of the screen, so locals they capture by
    // reference must outlive those reads, and changing such a local changes the next picture.
    void Draw(std::function<void(Painter&)> strokes) { Add<Sketch>({}).strokes = std::move(strokes); }
};

// Each TEST_P in this suite runs twice, once per display kind, and the name suffix tells which
// renderer failed.
INSTANTIATE_TEST_SUITE_P(On, Drawing, testing::Values(DisplayKind::Software, DisplayKind::Offscreen),
                         [](const auto& info) { return info.param == DisplayKind::Software ? "Software" : "GL"; });

Pixel Gray(std::uint8_t level) { return {level, level, level, 255}; }

}  // namespace

TEST_P(Drawing, SortsByLayerThenOrderThenHierarchyAndGroupsAsOne) {
    SpriteRenderer& red = Show(Square("#f00"));
    auto& group = Add<SortingGroup>({});
    // Both squares cover the same pixels, so the one pixel read at their middle tells which was
    // drawn last.
    SpriteRenderer& green = Show(Square("#0f0"), {1, 1}, &group.GetTransform());
    EXPECT_EQ(At(100, 100), Green);
    red.GetTransform().SetAsLastSibling();
    EXPECT_EQ(At(100, 100), Red);
    green.SetSortingOrder(9);
    EXPECT_EQ(At(100, 100), Red) << "a member's order counts only inside its group";
    group.SetSortingOrder(1);
    EXPECT_EQ(At(100, 100), Green);
    // The layer outranks the order: red still has the default order, yet it covers the group with
    // order 1.
    red.SetSortingLayer(SortingLayer::Foreground);
    EXPECT_EQ(At(100, 100), Red);
    red.SetEnabled(false);
    EXPECT_EQ(At(100, 100), Green);
    group.Object().SetActive(false);
    EXPECT_EQ(At(100, 100), Black);
}

TEST_P(Drawing, ASpriteStandsUprightAndFollowsItsTransformAndTheCamera) {
    SpriteRenderer& sprite = Show(Quarters());
    // Screen y grows upwards, so {75, 125} is the upper left quarter of a sprite centred on {100,
    // 100}.
    EXPECT_EQ(At(75, 125), Red);
    EXPECT_EQ(At(75, 75), Blue);
    sprite.SetFlipX(true);
    EXPECT_EQ(At(75, 125), Green);
    sprite.SetFlipX(false);
    sprite.GetTransform().SetEulerAngles({0, 0, 90});
    // A positive turn runs counterclockwise and brings the upper left quarter to the lower left.
    EXPECT_EQ(At(75, 75), Red);

    camera.GetTransform().SetPosition({1, 0, -10});
    camera.SetOrthographicSize(4);
    // This point is a quarter unit left of and below the sprite's middle, in the quarter that the
    // turn made red. Going through the camera's own conversion shows that drawing and conversion
    // agree after the move and the zoom.
    const Vector3 world{0.75f, 0.75f, 0};
    const Vector3 screen = camera.WorldToScreenPoint(world);
    EXPECT_EQ(At(static_cast<int>(screen.x), static_cast<int>(screen.y)), Red);
    EXPECT_EQ(camera.ScreenToWorldPoint(screen), world);
}

TEST_P(Drawing, MaterialsGradeGrayAndScroll) {
    SpriteRenderer& sprite = Show(Square("#fff"));
    Material& material = *sprite.GetMaterial();
    // White at the top fades to black at the bottom. Height 125 is three quarters up a sprite that
    // spans 50 to 150, so about 0.75 * 255, near 192, is left.
    material.SetColor(Material::PropertyId("_BottomColor"), Color::Black());
    EXPECT_THAT(At(100, 125), Looks(Gray(192)));

    // Resets the gradient, which would otherwise darken the gray values checked next.
    material = {};
    sprite.SetSprite(Quarters());
    // Full gray turns pure red into its luma, 0.299 * 255 = 76. Half gray lies midway: (255 + 76)
    // / 2 is about 166 for red and 76 / 2 = 38 for the others. The property is reached once by
    // name and once by constant, and both must work.
    material.SetFloat(Material::PropertyId("_GrayAmount"), 1);
    EXPECT_THAT(At(75, 125), Looks(Gray(76)));
    material.SetFloat(MaterialProperty::GrayAmount, 0.5f);
    EXPECT_THAT(At(75, 125), Looks(Pixel{166, 38, 38, 255}));

    material = {};
    sprite.SetDrawMode(SpriteDrawMode::Tiled);
    // Two units of size hold two 100 pixel tiles each way, so {125, 175} is at {25, 75} within its
    // tile, the red quarter.
    sprite.SetSize({2, 2});
    EXPECT_EQ(At(125, 175), Red);
    // An offset of -1.5 tiles looks like half a tile, since the pattern repeats, and so swaps left
    // and right.
    material.SetMainTextureOffset({-1.5f, 0});
    EXPECT_EQ(At(125, 175), Green);
    EXPECT_EQ(At(175, 175), Red);
}

TEST_P(Drawing, SlicesKeepTheirBordersUntilTheyNoLongerFit) {
    const SpritePtr frame =
        Art("<rect width='100' height='100' fill='#f00'/>"
            "<rect x='20' y='20' width='60' height='60' fill='#00f'/>",
            {.Border = {20, 20, 20, 20}});
    Draw([&](Painter& painter) {
        // Borders stay 20 pixels wide although the middle is stretched: x = 24 is already blue,
        // and so is y = 375, just below the top border that starts at 380.
        painter.DrawSliced(*frame, {0, 100, 200, 300});
        // A width of 20 cannot hold two borders of 20, so they are squeezed together: x = 13 is
        // still border red, and nothing spills out to x = 22.
        painter.DrawSliced(*frame, {0, 0, 20, 80});
    });
    EXPECT_EQ(At(17, 250), Red);
    EXPECT_EQ(At(24, 250), Blue);
    EXPECT_EQ(At(100, 375), Blue);
    EXPECT_EQ(At(13, 40), Red);
    EXPECT_EQ(At(22, 40), Black);
}

TEST_P(Drawing, AMeshShowsItsBackAsPaperOverItsFront) {
    auto& renderer = Add<MeshRenderer>({});
    Material& material = *renderer.GetMaterial();
    material.SetTexture(MaterialProperty::MainTex, Square("#f00")->GetTexture());
    material.SetTexture(MaterialProperty::SecondTex, Square("#00f")->GetTexture());
    material.SetColor(MaterialProperty::BackColor, Color::White().WithAlpha(0.5f));
    const Vector3 front{0, 0, 1}, back{0, 0, -1};
    // The small triangle is wound the other way and its normals point backwards, so it shows its
    // back. It comes first in the list, yet must cover the larger front triangle that lies on the
    // same spot.
    renderer.SetMesh({.Positions = {{0, 0}, {0, 1}, {1, 0}, {0, 0}, {2, 0}, {0, 2}},
                      .Uvs = {{0, 0}, {0, 1}, {1, 0}, {0, 0}, {1, 0}, {0, 1}},
                      .Normals = {back, back, back, front, front, front},
                      .Triangles = {0, 1, 2, 3, 4, 5}});
    // The back shows the second texture, blue, mixed half with white. {80, 80} lies beyond the
    // small triangle's slanted edge, so the red front is seen there.
    EXPECT_THAT(At(20, 20), Looks(Pixel{128, 128, 255, 255}));
    EXPECT_EQ(At(80, 80), Red);
    // Index 1 points past the only position, so the mesh is refused with an exception.
    EXPECT_THROW(renderer.SetMesh({.Positions = {{0, 0}}, .Triangles = {0, 0, 1}}), std::invalid_argument);
}

TEST_P(Drawing, ASpriteMaskShowsOrHidesByItsShape) {
    auto& mask = Add<SpriteMask>({1, 1});
    mask.SetSprite(Disc("#000"));
    SpriteRenderer& sprite = Show(Square("#fff"), {1, 1}, &mask.GetTransform());
    sprite.SetColor(Color::White().WithAlpha(0.5f));
    // Half-transparent white over black gives gray 128, so the sprite's own alpha must survive the
    // masking. {62, 62} is inside the square but outside the disc.
    const struct {
        SpriteMaskInteraction interaction;
        Pixel middle, corner;
    } cases[] = {{SpriteMaskInteraction::VisibleInsideMask, Gray(128), Black},
                 {SpriteMaskInteraction::VisibleOutsideMask, Black, Gray(128)}};
    for (const auto& c : cases) {
        sprite.SetMaskInteraction(c.interaction);
        EXPECT_THAT(At(100, 100), Looks(c.middle));
        EXPECT_THAT(At(62, 62), Looks(c.corner));
    }
}

TEST_P(Drawing, ClipsAndMasksNestAndEndWithTheirRenderer) {
    const SpritePtr disc = Disc("#000");
    const Rect all{0, 0, 200, 400};
    Draw([&](Painter& painter) {
        painter.PushClip({0, 0, 100, 400});
        painter.PushMask(*disc, {0, 0, 200, 200});
        painter.PushMask(*disc, {50, 50, 100, 100}, true);
        painter.FillRect(all, Color(1, 0, 0));
        painter.PopMask();
        painter.PopMask();
        // Clips intersect: the first one, still in force, ends at x = 100 and this one starts at
        // 150, so nothing is left to paint.
        painter.PushClip({150, 0, 50, 400});
        painter.FillRect(all, Color::White());
        // Leaves both clips pushed. The second sketch must still paint at x = 100, outside them,
        // so the state has to end with the renderer that pushed it.
        throw std::runtime_error("left pushed");
    });
    Draw([&](Painter& painter) {
        // An inverted mask of no size cuts out nothing, so the whole rectangle is filled.
        painter.PushMask(*disc, {100, 300, 0, 0}, true);
        painter.FillRect({0, 300, 200, 100}, Color(0, 0, 1));
        painter.PopMask();
    });
    const Picture screen = ScreenCapture::Read();
    EXPECT_EQ(screen.At(40, 100), Red);
    EXPECT_EQ(screen.At(90, 100), Black) << "in the hole";
    EXPECT_EQ(screen.At(30, 30), Black) << "outside the outer mask";
    EXPECT_EQ(screen.At(160, 100), Black) << "outside the clip";
    EXPECT_EQ(screen.At(100, 350), Blue) << "a closed iris covers everything";
}

TEST_P(Drawing, AReadOfPartOfTheScreenGivesWhatAWholeReadShowsThere) {
    const SpritePtr disc = Disc("#000");
    Show(Quarters(), {1, 1});
    Show(Disc("#ff0"), {0.6f, 2.7f}).SetSortingOrder(1);
    Draw([&](Painter& painter) {
        painter.PushMask(*disc, {40, 220, 120, 120}, true);
        painter.FillRect({0, 200, 200, 160}, Color(0, 0.5f, 1, 0.7f));
        painter.PopMask();
    });
    const Picture whole = ScreenCapture::Read();
    struct Area {
        int x, y, w, h;
    };
    // The areas cut through the sprites and the masked fill, and the last is a single pixel. The
    // comparison is exact, so even a slight shift or a different blend at an area's border counts.
    const Area areas[] = {{30, 40, 70, 90}, {45, 190, 110, 170}, {150, 300, 50, 100}, {99, 149, 1, 1}};
    for (const Area& area : areas) {
        const Picture part = ScreenCapture::Read(area.x, area.y, area.w, area.h);
        int different = 0;
        for (int y = 0; y < area.h; ++y) {
            for (int x = 0; x < area.w; ++x) different += part.At(x, y) != whole.At(area.x + x, area.y + y);
        }
        EXPECT_EQ(different, 0) << area.x << ", " << area.y;
    }
    EXPECT_TRUE(ScreenCapture::Read() == whole) << "the next whole frame is drawn whole";
}

TEST_P(Drawing, AnOffScreenCameraFilmsItsLayerIntoATexture) {
    constexpr int FilmedLayer = 8;
    Show(Quarters(), {1, 3}).Object().SetLayer(FilmedLayer);
    // Lies on top of the filmed sprite but on another layer, so it would hide the quarters if the
    // culling mask were ignored.
    Show(Square("#fff"), {1, 3}).SetSortingOrder(1);
    auto& film = Add<Camera>({1, 3});
    film.SetTargetTexture(Texture::CreateRenderTarget(200, 200));
    // Two units of height on 200 pixels keep the usual 100 pixels per unit, and the camera is
    // centred on the sprite, so the quarters appear at the same offsets as when shown directly.
    film.SetOrthographicSize(1);
    film.SetBackgroundColor(Color::Clear());
    film.SetCullingMask(1 << FilmedLayer);
    camera.SetBackgroundColor(Color::White());
    Draw([&](Painter& painter) { painter.DrawTexture(film.TargetTexture().get(), {0, 0, 200, 200}, {0, 0, 1, 1}); });

    // A camera that draws into a texture must not take over as the main one.
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(At(75, 125), Red);
    EXPECT_EQ(At(75, 75), Blue);
    // The film's clear background lets the main camera's white through.
    EXPECT_EQ(At(20, 20), White);
}

TEST_P(Drawing, MagnifiedArtStaysSharpAndHasNoDarkFringe) {
    camera.SetBackgroundColor(Color::White());
    Picture dot(8, 8);
    // One white pixel amid clear ones, on a white background: if the colour of the clear pixels
    // bled in while scaling, a dark rim would show.
    dot.Pixels()[4 * 8 + 4] = White;
    Show(Sprite::Create(Texture::FromPicture(dot)), {1, 3}).GetTransform().SetLocalScale(Vector3::Uniform(20));
    Show(Disc("#fff"), {1, 3}).GetTransform().SetLocalScale(Vector3::Uniform(1.13f));
    EXPECT_THAT(ScreenCapture::Read().Pixels(), testing::Each(Looks(White)));

    Show(Quarters()).GetTransform().SetLocalScale(Vector3::Uniform(8));
    // At eight times the size an art pixel is eight screen pixels wide, yet red must turn to green
    // within three.
    EXPECT_EQ(At(98, 150), Red);
    EXPECT_EQ(At(101, 150), Green);
}

TEST_P(Drawing, TextFillsTheRoomItWasMeasuredToTakeInsideAnEvenOutline) {
    const auto boundsOf = [](const Picture& screen, Pixel color) {
        // The start value lies beyond the screen, so the first matching pixel replaces it. The far
        // edges use x + 1 and y + 1, so a single pixel counts as 1 wide and 1 high.
        Vector2 min{999, 999}, max;
        for (int y = 0; y < screen.Height(); ++y) {
            for (int x = 0; x < screen.Width(); ++x) {
                if (Difference(screen.At(x, y), color) > 100) continue;
                min = {std::min<float>(min.x, x), std::min<float>(min.y, y)};
                max = {std::max<float>(max.x, x + 1), std::max<float>(max.y, y + 1)};
            }
        }
        return Rect::FromMinMax(min, max);
    };
    const TextStyle style{.Size = 64, .Bold = true, .OutlineWidth = 6, .OutlineColor = {1, 0, 0}};
    Draw([&](Painter& painter) { painter.DrawText("TÄ T", {20, 100}, style); });

    const Picture screen = ScreenCapture::Read();
    const Rect fill = boundsOf(screen, White), outline = boundsOf(screen, Red);
    EXPECT_NEAR(fill.x, 20, 2);
    EXPECT_NEAR(fill.y, 100, 1);
    EXPECT_NEAR(fill.width, Font::Width("TÄ T", 64, true), 2);
    EXPECT_NEAR(fill.height, Font::Ascent(64), 2) << "the dots on the A reach the top of the line";
    // The outline adds 6 pixels on each side, hence 12, and the shared centre shows that it is
    // even all round.
    EXPECT_NEAR(outline.width, fill.width + 12, 2);
    EXPECT_LE(Vector2::Distance(outline.Center(), fill.Center()), 1);
}

TEST_P(Drawing, SkippingTheClearPartsOfAPatternChangesNothing) {
    const std::string shapes =
        "<circle cx='20' cy='20' r='12' fill='#fff'/><rect x='70' y='60' width='30' height='40' fill='#0f0'/>"
        "<rect x='50' y='10' width='1' height='30' fill='#fff'/>";
    // Too faint to see, but it leaves no clear part to skip.
    const SpritePtr veiled = Art("<rect width='100' height='100' opacity='0.008'/>" + shapes);
    SpritePtr pattern = Art(shapes);
    Material scrolled;
    scrolled.SetMainTextureOffset({0.2f, 0.3f});
    // The pattern is captured by reference, so assigning the veiled one later makes the same
    // strokes draw it. Scroll, tint gradient and overhang past the screen make the skipped parts
    // fall at awkward places.
    Draw([&](Painter& painter) {
        painter.DrawTiled(*pattern, {-200, -200, 600, 800}, {200, 200}, {Color::White(), Color(0, 1, 1), &scrolled});
    });

    const Picture trimmed = ScreenCapture::Read();
    pattern = veiled;
    const Picture whole = ScreenCapture::Read();
    int different = 0;
    for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
        different += Difference(trimmed.Pixels()[i], whole.Pixels()[i]) > 16;
    }
    EXPECT_EQ(different, 0);
    // Makes sure a shape is really there, since two empty pictures would also agree.
    EXPECT_EQ(trimmed.At(130, 180).g, 255);
}

TEST(DrawingOnGL, ArtAtItsOwnSizeStaysSharpBetweenPixelsAndASecondCopyIsStillFiltered) {
    Stage stage(DisplayKind::Offscreen);
    const SpritePtr halves = stage.Art("<rect width='50' height='100' fill='#fff'/>");
    const Vector2 size = halves->Size();
    stage.Add<Sketch>({}).strokes = [&](Painter& painter) {
        // At its own size the art is not blended although it starts at x = 0.3: pixel 49 is fully
        // white and pixel 50 fully black.
        painter.DrawSprite(*halves, {0.3f, 0, size.x, size.y});
        // Slightly stretched, its edge falls at 50 * 1.01 = 50.5, in the middle of pixel 50, which
        // must therefore come out about half gray.
        painter.DrawSprite(*halves, {0, 100, size.x * 1.01f, size.y});
    };
    EXPECT_EQ(stage.At(49, 50), Gray(255));
    EXPECT_EQ(stage.At(50, 50), Gray(0));
    EXPECT_NEAR(stage.At(50, 150).r, 128, 32);
}

TEST_P(Drawing, ALargePictureWithASolidMiddleStillShowsWhatIsBehindItsHolesAndItsFading) {
    const SpritePtr wall =
        Sprite::Create(Texture::FromSvg("<svg width='800' height='800'><path fill='#fff' fill-rule='evenodd' d='M20 "
                                        "20H780V780H20Z M40 40H120V120H40Z'/></svg>"));
    // The top of the art lies at y = 200, so {10, 100} is in its clear margin, {80, 120} is in the
    // hole, and the column at x = 150 is solid.
    Rect place{0, -600, 800, 800};
    Color tint = Color::White();
    Draw([&](Painter& painter) {
        painter.FillRect({0, 0, 200, 400}, Color(1, 0, 0));
        painter.DrawSprite(*wall, place, tint);
    });
    EXPECT_EQ(At(10, 100), Red);
    EXPECT_EQ(At(80, 120), Red);
    for (int y = 0; y < 180; y += 4) ASSERT_EQ(At(150, y), Gray(255)) << y;

    place = {-300, -300, 800, 800};
    // The middle is solid only in the art itself; with half alpha the red behind has to show
    // through, giving {255, 128, 128}.
    tint.a = 0.5f;
    EXPECT_THAT(At(100, 100), Looks(Pixel{255, 128, 128, 255}));
}

TEST(DrawingOnGL, FillingFlatPartsAndLeavingOutWhatTheyHideChangesNothing) {
    Stage stage(DisplayKind::Offscreen);
    const SpritePtr art = Sprite::Create(Texture::FromSvg(
        "<svg width='400' height='400'><defs><linearGradient id='g' x1='0%' x2='100%'>"
        "<stop offset='0%' stop-color='#f80'/><stop offset='100%' stop-color='#08f'/></linearGradient></defs>"
        "<rect x='20' y='20' width='360' height='170' fill='#3a6'/>"
        "<rect x='20' y='210' width='360' height='80' fill='url(#g)'/>"
        "<circle cx='200' cy='330' r='60' fill='#c24' fill-opacity='0.5'/></svg>"));
    Sketch& sketch = stage.Add<Sketch>({});
    sketch.strokes = [&](Painter& painter) {
        painter.FillRect({0, 0, 200, 400}, {Color(1, 0.2f, 0.2f), Color(0.2f, 0.2f, 1)});
        painter.DrawSprite(*art, {-100, 0, 400, 400});
        painter.DrawSprite(*art, {40, 90, 150, 150}, {Color::White(), Color(1, 1, 0.5f)});
    };

    const Picture upright = ScreenCapture::Read();
    // Turned by far less than a pixel, nothing stands upright: every part is sampled and nothing is left out.
    sketch.GetTransform().SetLocalEulerAngles({0, 0, 0.001f});
    const Picture turned = ScreenCapture::Read();
    // A few levels of rounding are allowed per pixel, but no pixel may differ by more than 4.
    int different = 0;
    for (std::size_t i = 0; i < turned.Pixels().size(); ++i) {
        different += Difference(upright.Pixels()[i], turned.Pixels()[i]) > 4;
    }
    EXPECT_EQ(different, 0);
    EXPECT_THAT(upright.At(20, 300), Looks(Pixel{51, 170, 102, 255})) << "flat green";
    EXPECT_THAT(upright.At(199, 399), Looks(Pixel{255, 51, 51, 255})) << "the background at the top shows";
}

namespace {

// A scene in which a little changes every frame: things move, turn, blink, fade and count, and a camera films
// something moving. Drawn whole, each frame starts on a new display.
std::vector<Picture> PlayChangingFrames(DisplayKind kind, bool drawWhole) {
    constexpr int FilmedLayer = 8;
    Stage stage(kind);
    stage.camera.SetBackgroundColor(Color(0.2f, 0.3f, 0.4f));
    stage.Show(Sprite::Create(Texture::FromSvg("<svg width='400' height='400'><rect x='20' y='20' width='360' "
                                               "height='360' fill='#3a6'/><circle cx='200' cy='200' r='90' "
                                               "fill='#fd4'/></svg>")),
               {1, 2});
    SpriteRenderer& moving = Stage::Show(Stage::Disc("#f00"));
    SpriteRenderer& blinking = Stage::Show(Stage::Square("#fff"), {1.5f, 3.2f});
    SpriteRenderer& fading = Stage::Show(Stage::Quarters(), {0.5f, 1});
    SpriteRenderer& turning = Stage::Show(Stage::Quarters(), {1.4f, 0.8f});
    SpriteRenderer& filmed = Stage::Show(Stage::Square("#00f"));
    filmed.Object().SetLayer(FilmedLayer);
    stage.camera.SetCullingMask(~(1 << FilmedLayer));
    auto& film = Stage::Add<Camera>({1, 2});
    film.SetTargetTexture(Texture::CreateRenderTarget(100, 100));
    film.SetCullingMask(1 << FilmedLayer);
    int frame = 0;
    auto& sketch = Stage::Add<Sketch>({});
    // Frame is captured by reference, so the number drawn follows the loop; it grows from one
    // digit to two at frame 2, which changes the area the text needs.
    sketch.strokes = [&](Painter& painter) {
        painter.DrawTexture(film.TargetTexture().get(), {10, 310, 50, 50}, {0, 0, 1, 1});
        painter.DrawText(std::to_string(frame * 7), {10, 360}, {.Size = 24});
    };

    std::vector<Picture> frames;
    for (; frame < 8; ++frame) {
        moving.GetTransform().SetPosition({0.4f + 0.13f * frame, 2.5f});
        // Hidden in frames 1, 4 and 7, so what was behind it must be drawn again, not just the
        // sprite itself.
        blinking.Object().SetActive(frame % 3 != 1);
        fading.SetColor({1, 1, 1, 1 - 0.1f * frame});
        turning.GetTransform().SetLocalEulerAngles({0, 0, 9.0f * frame});
        // The main camera leaves this layer out, so the motion reaches the screen only through the
        // film's texture, while the sketch that draws it stays where it is.
        filmed.GetTransform().SetPosition({0.6f + 0.1f * frame, 2});
        // A new display holds nothing of the frame before, so this frame has to be drawn
        // completely.
        if (drawWhole) Display::Open(kind);
        frames.push_back(ScreenCapture::Read());
    }
    return frames;
}

}  // namespace

TEST(Drawing, DrawingOnlyWhatChangedGivesTheFramesThatDrawingThemWholeGives) {
    for (const DisplayKind kind : {DisplayKind::Software, DisplayKind::Offscreen}) {
        const std::vector<Picture> inPart = PlayChangingFrames(kind, false), whole = PlayChangingFrames(kind, true);
        for (std::size_t frame = 0; frame < whole.size(); ++frame) {
            int different = 0;
            for (std::size_t i = 0; i < whole[frame].Pixels().size(); ++i) {
                // Compared exactly, as both runs use the same renderer; any stale or missing patch
                // counts.
                different += inPart[frame].Pixels()[i] != whole[frame].Pixels()[i];
            }
            EXPECT_EQ(different, 0) << "frame " << frame << (kind == DisplayKind::Software ? " in software" : " on GL");
        }
    }
}

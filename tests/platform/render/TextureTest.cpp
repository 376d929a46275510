/*
 * Checks how textures come from SVG text and from files, and how screen captures and UTF-8
 * decoding treat bad input. An SVG's size is read from its opening tag, and its contents are
 * measured against fixed bounds before a texture is given out. Refusals show up as a null texture,
 * mostly with a line in the log, while captures throw.
 */
#include "platform/files.h"
#include "platform/render/backend/Svg.h"
#include "platform/text/Utf8.h"
#include "tests/platform/render/Stage.h"
#include "tests/support/FullSizeSvg.h"

TEST(Texture, AnSvgKnowsItsSizeWithoutBeingDrawn) {
    // The first case has a stroke-width that must not be taken for the width, both kinds of
    // quotes, a unit and spaces around the equals sign. Percentages give way to the last two
    // numbers of the viewBox, and the size of an inner rect does not stand in for a missing one.
    const struct {
        const char* svg;
        std::optional<Vector2> size;
    } cases[] = {
        {"<?xml version='1.0'?><svg stroke-width='3' width=\"120px\" height = '80.5'/>", Vector2{120, 80.5f}},
        {"<svg width='100%' height='100%' viewBox='-5 -5, 64 32'/>", Vector2{64, 32}},
        {"<svg><rect width='5' height='5'/></svg>", std::nullopt},
        {"<svg width='0' height='1e9'/>", std::nullopt},
        {"not an image", std::nullopt},
    };
    for (const auto& c : cases) {
        const TexturePtr texture = Texture::FromSvg(c.svg);
        EXPECT_EQ(texture ? std::optional(texture->Size()) : std::nullopt, c.size) << c.svg;
    }
}

namespace {

// The numbers of its text count two to a point, as the drawing reads them: ".5.5" is two.
std::string CompactSvg(std::size_t points) {
    std::string path = "<path d='M";
    for (std::size_t i = 1; i < points; ++i) path += ".5.5";
    return "<svg width='16' height='16'>" + path + "'/></svg>";
}

}  // namespace

TEST(Texture, AnSvgIsDrawnUpToItsBoundsAndRefusedPastThemWithALineNamingTheBound) {
    TestWorld world;
    constexpr auto Painted = static_cast<std::size_t>(Svg::MaxPaintedArea);
    constexpr auto Spanning = static_cast<std::size_t>(Svg::MaxOutlineSpan);
    const auto picture = [](std::size_t elements, std::size_t points, std::size_t fullSize, std::size_t spanning) {
        return FullSizeSvg(elements, points, 16, fullSize, spanning);
    };
    // The first case sits exactly on all four bounds and must be drawn; those after it go one past
    // a single bound. The last is far past several, yet one line about its elements is expected.
    const struct {
        std::string svg;
        const char* line;  // null where it is drawn
    } cases[] = {
        {picture(Svg::MaxElements, Svg::MaxPoints, Painted, Spanning), nullptr},
        {picture(Svg::MaxElements + 1, Svg::MaxPoints, Painted, Spanning),
         "it holds 2001 elements, more than the 2000"},
        {picture(Svg::MaxElements, Svg::MaxPoints + 1, Painted, Spanning),
         "it holds 30001 points, more than the 30000"},
        {CompactSvg(Svg::MaxPoints + 1), "it holds 30001 points"},
        {picture(Svg::MaxElements, Svg::MaxPoints, Painted + 1, Spanning),
         "it holds elements that paint 31 times its area, more than the 30"},
        {picture(Svg::MaxElements, Svg::MaxPoints, Painted, Spanning + 1),
         "it holds outlines whose points span its height 2501 times, more than the 2500"},
        {picture(150'000, 600'001, 150'000 - 1, 600'000), "it holds 150000 elements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg.substr(0, 80));
        // Keeps lines from earlier cases out of the checks, which look at the whole list of
        // errors.
        world.Logs().Clear();
        const TexturePtr texture = Texture::FromSvg(c.svg);
        if (!c.line) {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->Rasterize().At(8, 8), (Pixel{0, 0, 0, 255}));
            EXPECT_THAT(world.Logs().Errors(), testing::IsEmpty());
        } else {
            EXPECT_EQ(texture, nullptr);
            EXPECT_THAT(world.Logs().Errors(), testing::ElementsAre(testing::HasSubstr(c.line)));
        }
    }
}

TEST(Texture, AFileIsLoadedOnceAndAMissingOneIsTriedAgain) {
    TestWorld world;
    const std::string path = world.DataFolder() + "/late.png";
    // The failure must not be remembered, or the load after the file is written would give null
    // again.
    EXPECT_EQ(Sprite::Load(path), nullptr);
    EXPECT_EQ(world.Logs().Count("late.png"), 1);

    Picture(30, 20, Stage::Red).SavePng(path);
    const SpritePtr sprite = Sprite::Load(path);
    ASSERT_NE(sprite, nullptr);
    // At 100 pixels to a unit, 30 x 20 pixels become 0.3 x 0.2, centred on the origin.
    EXPECT_EQ(sprite->Bounds(), (Rect{-0.15f, -0.1f, 0.3f, 0.2f}));
    // Another spelling of the same path has to give the very same sprite, not an equal one.
    EXPECT_EQ(Sprite::Load(world.DataFolder() + "/./late.png"), sprite);
}

TEST(ScreenCapture, RefusesWhatIsNotOnTheScreenAndReportsAFileItCannotWrite) {
    Stage stage(DisplayKind::Software);
    EXPECT_THROW(ScreenCapture::Read(0, 0, 0, 10), std::out_of_range);
    // Starts on the screen but would end at 201, one past its width of 200.
    EXPECT_THROW(ScreenCapture::Read(101, 0, 100, 10), std::out_of_range);
    // A plain file where the path below needs a folder, so the picture cannot be written.
    ASSERT_TRUE(Files::Write(stage.DataFolder() + "/file", ""));
    EXPECT_THROW(ScreenCapture::Read().SavePng(stage.DataFolder() + "/file/shot.png"), std::runtime_error);
}

TEST(Utf8, DecodesWholeSequencesAndReplacesBrokenOnes) {
    EXPECT_EQ(Utf8::Decode("aÄ★😀"), U"aÄ★😀");
    // A stray byte gives one replacement, and so does a sequence cut short, however many bytes it
    // had; the letter after it is kept. The literal is split because a and b are hex digits and
    // would be read as part of the escapes.
    EXPECT_EQ(Utf8::Decode("\x80"
                           "a\xE2\x98"
                           "b\xFF\xC3"),
              U"\uFFFDa\uFFFDb\uFFFD\uFFFD");
}

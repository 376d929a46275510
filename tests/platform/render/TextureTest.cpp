#include "platform/files.h"
#include "platform/text/Utf8.h"
#include "tests/platform/render/Stage.h"

TEST(Texture, AnSvgKnowsItsSizeWithoutBeingDrawn) {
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

TEST(Texture, AFileIsLoadedOnceAndAMissingOneIsTriedAgain) {
    TestWorld world;
    const std::string path = world.DataFolder() + "/late.png";
    EXPECT_EQ(Sprite::Load(path), nullptr);
    EXPECT_EQ(world.Logs().Count("late.png"), 1);

    Picture(30, 20, Stage::Red).SavePng(path);
    const SpritePtr sprite = Sprite::Load(path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Bounds(), (Rect{-0.15f, -0.1f, 0.3f, 0.2f}));
    EXPECT_EQ(Sprite::Load(world.DataFolder() + "/./late.png"), sprite);
}

TEST(ScreenCapture, RefusesWhatIsNotOnTheScreenAndReportsAFileItCannotWrite) {
    Stage stage(DisplayKind::Software);
    EXPECT_THROW(ScreenCapture::Read(0, 0, 0, 10), std::out_of_range);
    EXPECT_THROW(ScreenCapture::Read(101, 0, 100, 10), std::out_of_range);
    ASSERT_TRUE(Files::Write(stage.DataFolder() + "/file", ""));
    EXPECT_THROW(ScreenCapture::Read().SavePng(stage.DataFolder() + "/file/shot.png"), std::runtime_error);
}

TEST(Utf8, DecodesWholeSequencesAndReplacesBrokenOnes) {
    EXPECT_EQ(Utf8::Decode("aÄ★😀"), U"aÄ★😀");
    EXPECT_EQ(Utf8::Decode("\x80"
                           "a\xE2\x98"
                           "b\xFF\xC3"),
              U"\uFFFDa\uFFFDb\uFFFD\uFFFD");
}

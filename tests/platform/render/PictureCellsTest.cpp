/*
 * Checks how a picture is divided into square cells, judged flat, opaque or mixed, and joined into
 * boxes. Each case paints a small picture, splits it into cells of 16 pixels and compares the
 * boxes, in order, as text. FlatShare is checked next to them as the part of the picture's area
 * that flat boxes take up.
 */
#include "platform/render/backend/PictureCells.h"

#include <gmock/gmock.h>

#include "tests/support/PaintPicture.h"

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{}, HalfRed{255, 0, 0, 128};

// Only blue is named, so a flat box without a colour is one whose colour is not blue.
std::string Describe(const std::vector<PictureCells::Box>& boxes) {
    std::string text;
    for (const PictureCells::Box& box : boxes) {
        const char* look = box.Look == CellLook::Flat ? "flat" : box.Look == CellLook::Opaque ? "opaque" : "mixed";
        text += std::string(look) + " " + std::to_string(box.Area.x) + "," + std::to_string(box.Area.y) + " " +
                std::to_string(box.Area.w) + "x" + std::to_string(box.Area.h) + (box.Color == Blue ? " blue" : "") +
                "; ";
    }
    return text;
}

}  // namespace

TEST(PictureCells, JudgesACellWithAPixelOfItsNeighboursAndMergesAlikeRunsDownwards) {
    struct Case {
        const char* name;
        Picture picture;
        std::string boxes;
        float flatShare;
    };
    // In the step, the first row sees down to y = 16, still blue, and is flat. The red from y = 24
    // makes the left cells below opaque, and their three rows join to 16 x 48. Flat are 32 x 16
    // and 16 x 48, together 1280 of 2048 pixels, or 0.625. In the ragged picture the first cell
    // looks at x = 16 but not at the red from 17, so it stays flat.
    const Case cases[] = {
        {"one colour", PaintPicture(32, 48, [](int, int) { return Blue; }), "flat 0,0 32x48 blue; ", 1},
        // The cells beside the edge see across it, and clear cells are left out.
        {"red beside clear", PaintPicture(64, 16, [](int x, int) { return x < 32 ? Red : Clear; }),
         "flat 0,0 16x16; mixed 16,0 32x16; ", 0.25f},
        {"shades are opaque but not flat",
         PaintPicture(32, 32,
                      [](int x, int) {
                          return Pixel{std::uint8_t(x), 0, 0, 255};
                      }),
         "opaque 0,0 32x32; ", 0},
        {"half seen is flat", PaintPicture(16, 16, [](int, int) { return HalfRed; }), "flat 0,0 16x16; ", 1},
        // A run goes on down only where the row below has the same run.
        {"a step", PaintPicture(32, 64, [](int x, int y) { return y >= 24 && x < 8 ? Red : Blue; }),
         "flat 0,0 32x16 blue; opaque 0,16 16x48; flat 16,16 16x48 blue; ", 0.625f},
        // The cells at the picture's edge are as large as what is left.
        {"ragged edge", PaintPicture(20, 20, [](int x, int) { return x < 17 ? Blue : Red; }),
         "flat 0,0 16x20 blue; opaque 16,0 4x20; ", 0.8f},
    };
    for (const Case& c : cases) {
        const PictureCells cells(c.picture, 16);
        EXPECT_EQ(Describe(cells.Boxes()), c.boxes) << c.name;
        EXPECT_FLOAT_EQ(cells.FlatShare(), c.flatShare) << c.name;
    }
}

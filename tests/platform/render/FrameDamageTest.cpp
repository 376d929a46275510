/*
 * Checks which parts of the screen have to be drawn again from one frame to the next. The tests
 * hand lists of shapes to Compare, which measures each list against the one before, so the order
 * of calls matters: a first call has nothing to go by and answers with the whole screen. Most
 * answers are compared as text, which fixes the order of the areas too; the last test checks only
 * what the areas must cover.
 */
#include "platform/render/backend/FrameDamage.h"

#include <gmock/gmock.h>

#include "platform/render/backend/RenderDevice.h"

namespace {

constexpr SDL_Rect Whole{0, 0, 1000, 1000};

// The print stands for what a shape looks like: the same place with a new print is a changed
// shape.
DrawnShape At(int x, int y, std::uint64_t print, int side = 10) { return {print, {x, y, side, side}}; }

std::string Describe(const std::vector<SDL_Rect>& areas) {
    std::string text;
    for (const SDL_Rect& area : areas) {
        text += std::to_string(area.x) + "," + std::to_string(area.y) + " " + std::to_string(area.w) + "x" +
                std::to_string(area.h) + "; ";
    }
    return text;
}

}  // namespace

TEST(FrameDamage, DrawsAgainWhereShapesCameWentOrChangedAndWholeWhenItCannotTell) {
    const std::vector<DrawnShape> first = {At(0, 0, 1), At(100, 0, 2), At(200, 0, 3), At(500, 500, 4)};
    struct Case {
        const char* name;
        std::vector<DrawnShape> next;
        std::string areas;
    };
    // A moved shape damages two places, first the new one and then the one it left. In the last
    // case a shape covers 900 x 900 of 1000 x 1000, 81 percent, and the whole is expected instead
    // of single areas.
    const Case cases[] = {
        {"the same", first, ""},
        {"one moved", {At(0, 0, 1), At(100, 50, 5), At(200, 0, 3), At(500, 500, 4)}, "100,50 10x10; 100,0 10x10; "},
        {"one changed in place", {At(0, 0, 1), At(100, 0, 9), At(200, 0, 3), At(500, 500, 4)}, "100,0 10x10; "},
        {"one gone", {At(0, 0, 1), At(200, 0, 3), At(500, 500, 4)}, "100,0 10x10; "},
        {"one more", {At(0, 0, 1), At(100, 0, 2), At(300, 300, 5), At(200, 0, 3), At(500, 500, 4)}, "300,300 10x10; "},
        // Drawn out of its old order, one has to be drawn again.
        {"one in another order", {At(100, 0, 2), At(0, 0, 1), At(200, 0, 3), At(500, 500, 4)}, "0,0 10x10; "},
        {"apart", {At(0, 0, 7), At(100, 0, 2), At(200, 0, 3), At(500, 500, 8)}, "0,0 10x10; 500,500 10x10; "},
        {"too much", {At(0, 0, 9, 900)}, "0,0 1000x1000; "},
    };
    for (const Case& c : cases) {
        // Made anew for each case, or the first frame would be compared with the case before.
        FrameDamage damage;
        EXPECT_EQ(Describe(damage.Compare(first, Whole)), "0,0 1000x1000; ") << "the first frame";
        EXPECT_EQ(Describe(damage.Compare(c.next, Whole)), c.areas) << c.name;
    }
}

TEST(FrameDamage, ALiveShapeIsAlwaysDrawnAndAForgottenFrameOrALostTextureMeansTheWhole) {
    FrameDamage damage;
    const DrawnShape live{1, {10, 10, 20, 20}, true};
    damage.Compare({live}, Whole);
    EXPECT_EQ(Describe(damage.Compare({live}, Whole)), "10,10 20x20; ");

    damage.Forget();
    // Forgetting holds for one frame: the first empty list gives the whole, the second, compared
    // with the first, gives nothing.
    EXPECT_EQ(Describe(damage.Compare({}, Whole)), "0,0 1000x1000; ");
    EXPECT_EQ(Describe(damage.Compare({}, Whole)), "");

    // A texture made later may take the address of this one, and so look the same to a shape.
    const RenderDevice device(DisplayKind::Software);
    Sdl::CreateTexture(device.GetRenderer(), SDL_TEXTUREACCESS_STATIC, 4, 4).reset();
    EXPECT_EQ(Describe(damage.Compare({}, Whole)), "0,0 1000x1000; ");
}

TEST(FrameDamage, JoinsNearbyAreasAndKeepsFewApart) {
    FrameDamage damage;
    std::vector<DrawnShape> dots;
    for (int i = 0; i < 12; ++i) dots.push_back(At(i * 80, i * 80, static_cast<std::uint64_t>(i)));
    damage.Compare(dots, Whole);
    std::vector<DrawnShape> moved = dots;
    // Prints 0 to 11 become 100 to 111, so no dot matches an old one and all twelve are damaged.
    for (DrawnShape& dot : moved) dot.Print += 100;
    const std::vector<SDL_Rect> areas = damage.Compare(moved, Whole);
    EXPECT_LE(areas.size(), 6u);
    for (const DrawnShape& dot : dots) {
        // The overlap has to equal the dot, so a dot split between two areas fails.
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const SDL_Rect& area) {
            SDL_Rect both;
            return SDL_IntersectRect(&area, &dot.Bounds, &both) && SDL_RectEquals(&both, &dot.Bounds);
        }));
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&areas[i], &areas[j]));
    }
}

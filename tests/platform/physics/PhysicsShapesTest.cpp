/*
 * Checks how sprites become collision outlines and how outlines are cut into convex pieces.
 * Pictures are painted from a rule on pixel coordinates, turned into sprites and traced, then
 * judged by the number of shapes, their summed signed area and their point count. The polygon test
 * feeds outlines in directly and also checks that each piece turns only one way.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/physics.h"
#include "platform/render.h"
#include "tests/support/PaintPicture.h"
#include "tests/support/TestWorld.h"

namespace {

// A picture whose solid pixels the test picks; shapes in it do not care which way is up.
Picture Draw(int width, int height, const std::function<bool(int, int)>& solid, std::uint8_t alpha = 255) {
    return PaintPicture(width, height, [&](int x, int y) { return solid(x, y) ? Pixel{0, 0, 0, alpha} : Pixel{}; });
}

// Right and top are exclusive, so a box covers exactly (right - left) * (top - bottom) pixels and
// boxes that share an edge do not overlap.
bool InBox(int x, int y, int left, int bottom, int right, int top) {
    return x >= left && x < right && y >= bottom && y < top;
}

// Areas are signed, so a shape wound the wrong way lowers the sum; a match with a positive
// expected area therefore checks the winding too.
float TotalArea(const std::vector<Path>& shapes) {
    float area = 0;
    for (const Path& shape : shapes) area += Polygon::SignedArea(shape);
    return area;
}

}  // namespace

TEST(PhysicsShapes, TraceTheOpaquePartsOfASprite) {
    struct Case {
        const char* name;
        Picture picture;
        size_t shapes;
        float area;  // in square world units, at 100 pixels per unit
    };
    const auto disc = [](int x, int y) { return (x - 40) * (x - 40) + (y - 40) * (y - 40) < 30 * 30; };
    // One pixel is 0.01 units wide, so 20 by 10 solid pixels make 0.2 * 0.1 = 0.02. The ring
    // counts as its full 30 by 30 outline, 0.09, with nothing taken off for the hole. In the row
    // of twelve, the first eight blocks are 6 by 6 pixels, 0.0036 each, and the four 3 by 6 ones
    // are dropped.
    const Case cases[] = {
        {"clear", Draw(20, 20, [](int, int) { return false; }), 0, 0},
        {"too faint",
         Draw(
             20, 20, [](int, int) { return true; }, 100),
         0, 0},
        {"full", Draw(20, 10, [](int, int) { return true; }), 1, 0.02f},
        {"a speck", Draw(20, 20, [](int x, int y) { return x == 3 && y == 3; }), 0, 0},
        {"two boxes",
         Draw(40, 20, [](int x, int y) { return InBox(x, y, 0, 0, 10, 10) || InBox(x, y, 20, 5, 40, 15); }), 2,
         0.01f + 0.02f},
        {"a ring, without its hole",
         Draw(30, 30, [](int x, int y) { return InBox(x, y, 0, 0, 30, 30) && !InBox(x, y, 10, 10, 20, 20); }), 1,
         0.09f},
        {"an L", Draw(20, 20, [](int x, int y) { return InBox(x, y, 0, 0, 20, 5) || InBox(x, y, 0, 0, 5, 20); }), 1,
         0.0175f},
        {"corners that touch stay apart",
         Draw(20, 20, [](int x, int y) { return InBox(x, y, 0, 0, 10, 10) || InBox(x, y, 10, 10, 20, 20); }), 2, 0.02f},
        {"the eight largest of twelve",
         Draw(120, 10, [](int x, int y) { return x % 10 < (x / 10 < 8 ? 6 : 3) && y < 6; }), 8, 8 * 0.0036f},
        {"a disc", Draw(80, 80, disc), 1, 3.14159f * 0.3f * 0.3f},
    };
    for (const Case& c : cases) {
        TestWorld world;
        const SpritePtr sprite = Sprite::Create(Texture::FromPicture(c.picture));
        const std::vector<Path>& shapes = PhysicsShapes::Of(sprite);
        EXPECT_EQ(shapes.size(), c.shapes) << c.name;
        // Tracing may simplify a curve, hence the 6 percent; where no area is expected only the
        // 1e-6 remains.
        EXPECT_NEAR(TotalArea(shapes), c.area, c.area * 0.06f + 1e-6f) << c.name;
        for (const Path& shape : shapes) EXPECT_LE(shape.size(), 24u) << c.name;
    }
}

TEST(PhysicsShapes, LieAroundThePivotAndAreTracedOncePerSprite) {
    TestWorld world;
    // Only the left half is solid. Around a centred pivot at 100 pixels per unit it spans x from
    // -0.2 to 0; from a corner pivot at 10 pixels per unit it spans 0 to 2.
    const TexturePtr texture = Texture::FromPicture(Draw(40, 20, [](int x, int) { return x < 20; }));
    const SpritePtr centred = Sprite::Create(texture);
    const SpritePtr atCorner = Sprite::Create(texture, {.Pivot = {0, 0}, .PixelsPerUnit = 10});

    const std::vector<Path>& shapes = PhysicsShapes::Of(centred);
    ASSERT_EQ(shapes.size(), 1u);
    // The starting corner is left open, but exactly four points are allowed, so no spare ones may
    // stay on the straight edges.
    EXPECT_THAT(shapes[0], testing::UnorderedElementsAre(Vector2(-0.2f, -0.1f), Vector2(0, -0.1f), Vector2(0, 0.1f),
                                                         Vector2(-0.2f, 0.1f)));
    EXPECT_THAT(PhysicsShapes::Of(atCorner)[0],
                testing::UnorderedElementsAre(Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)));
    // Comparing addresses shows that the second call hands back the stored result, even after
    // another sprite of the same texture was traced in between.
    EXPECT_EQ(&PhysicsShapes::Of(centred), &shapes);
    EXPECT_THAT(PhysicsShapes::Of(nullptr), testing::IsEmpty());
}

TEST(Polygon, ConvexPiecesCoverTheOutlineWithinThePointLimit) {
    struct Case {
        const char* name;
        Path outline;
        int maxPoints;
        size_t fewestPieces, mostPieces;
        float area;
    };
    const Path square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Its area is the 3 by 3 square around it less four corners of 0.5, which is 7. Eight points
    // make six triangles, and a piece of four points holds two of them, so at least three pieces
    // are needed.
    const Path octagonClockwise{{0, 1}, {1, 2}, {2, 2}, {3, 1}, {3, 0}, {2, -1}, {1, -1}, {0, 0}};
    // Piece counts are ranges because an outline can be cut in more than one valid way. A
    // self-crossing outline is replaced by its hull, here the 2 by 2 square, while an outline
    // without area or with a NaN point yields no pieces.
    const Case cases[] = {
        {"a square", square, 8, 1, 1, 1},
        {"a square in triangles", square, 3, 2, 2, 1},
        {"an L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 8, 2, 3, 3},
        {"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 8, 1, 1, 1},
        {"an octagon in fours", octagonClockwise, 4, 3, 4, 7},
        {"a bow tie, by its hull", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, 1, 1, 4},
        {"flat", {{0, 0}, {1, 0}, {2, 0}}, 8, 0, 0, 0},
        {"two points", {{0, 0}, {1, 1}}, 8, 0, 0, 0},
        {"no number", {{0, 0}, {1, 0}, {std::nanf(""), 1}}, 8, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Path> pieces = Polygon::ConvexPieces(c.outline, c.maxPoints);
        EXPECT_GE(pieces.size(), c.fewestPieces) << c.name;
        EXPECT_LE(pieces.size(), c.mostPieces) << c.name;
        EXPECT_NEAR(TotalArea(pieces), c.area, 1e-5) << c.name;
        for (const Path& piece : pieces) {
            EXPECT_LE(piece.size(), static_cast<size_t>(c.maxPoints)) << c.name;
            for (size_t i = 0; i < piece.size(); ++i) {
                // Indices wrap around, so the corners at the end and the start of the piece are
                // tested as well. A cross product of zero, a straight run, is accepted.
                const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
                EXPECT_GE(Vector2::Cross(b - a, d - b), 0) << c.name << ": not convex";
            }
        }
    }
}

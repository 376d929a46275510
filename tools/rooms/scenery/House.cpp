/*
 * Draws a room in one fixed coordinate system. Floors and wallpapers are made separately, already
 * in their final places, and Interior stacks them with the walls and frame. Floor patterns are
 * laid out on a flat unit floor, which OnFloor turns into perspective.
 */
#include "tools/rooms/scenery/House.h"

namespace {

constexpr double FloorFront = 56, FloorBack = 340, Ceiling = 880;
constexpr double FrontWidth = 964, BackWidth = 840;

// A point of the floor: `across` from -0.5 to 0.5 and `depth` from 0 at the front to 1 at the back wall.
Point OnFloor(double across, double depth) {
    // Halfway back the share is 0.5625, so y is 215.75 and not 198: rows get shallower with
    // distance. Both x and y are linear in the share, so lines running to the back stay straight.
    const double share = depth * (1.25 - 0.25 * depth);
    return {across * (FrontWidth + (BackWidth - FrontWidth) * share), FloorFront + (FloorBack - FloorFront) * share};
}

Shape FloorPatch(double left, double right, double near, double far) {
    return Shape::Through({OnFloor(left, near), OnFloor(right, near), OnFloor(right, far), OnFloor(left, far)});
}

// The right wall, which Interior mirrors. Its points repeat the constants above (482 and 420 are
// half the front and back widths), so they must change together.
Art SideWall(Colour wall, Colour panel) {
    return {
        Flat(Poly("420,340 482,56 482,890 420,890", 0), wall.Dark(0.12)),
        Flat(Poly("420,340 482,56 482,216 420,470", 0), panel.Dark(0.12)),
        Line("482,216 420,470"),
        Line("482,56 420,340 420,880"),
    };
}

}  // namespace

Art PlankFloor(Colour wood) {
    constexpr int planks = 7;
    Art floor = Flat(FloorPatch(-0.5, 0.5, 0, 1), wood);
    for (int row = 0; row < planks; ++row) {
        const double near = 1.0 * row / planks, far = (row + 1.0) / planks;
        for (int board = 0; board < 4; ++board) {
            // Rows slide left by 0, 0.6, 0.2, 0.8 or 0.4 of a board to stagger the joints. The
            // fourth board fills the gap this leaves on the right, and clamping trims both ends.
            const double left = -0.5 + (board - row * 3 % 5 / 5.0) / 3;
            const Shape patch = FloorPatch(std::max(left, -0.5), std::min(left + 1.0 / 3, 0.5), near, far);
            floor += {Flat(patch, wood.Light((row + board * 2) % 3 * 0.08)), Line(patch, wood.Dark(0.14), 2.5)};
        }
    }
    return floor;
}

Art CheckerFloor(Colour light, Colour dark) {
    constexpr int rows = 5, columns = 10;
    Art floor = Flat(FloorPatch(-0.5, 0.5, 0, 1), light);
    for (int row = 0; row < rows; ++row) {
        for (int column = row % 2; column < columns; column += 2) {
            const double left = 1.0 * column / columns - 0.5;
            floor += Flat(FloorPatch(left, left + 1.0 / columns, 1.0 * row / rows, (row + 1.0) / rows), dark);
        }
    }
    return floor;
}

Art StripedPaper(Colour stripe) { return Row(Flat(Box(0, FloorBack, 30, Ceiling - FloorBack, 0), stripe), 12, 70); }

Art DottedPaper(const Art& motif) { return Stack({Row(motif, 10, 84), Row(motif, 9, 84).At(0, 42)}, 5, 84).At(0, 494); }

Art BrickPaper(Colour brick, double width, double height) {
    // The spare bricks cover the half-brick shift: a width of 60 gives 16 bricks, 960 across a
    // wall of 840.
    const int count = static_cast<int>(BackWidth / width) + 2;
    const Art course = Row(Flat(Box(0, 0, width - 5, height - 5, 4), brick), count, width);
    return Stack({course, course.At(width / 2, height)}, static_cast<int>(205 / height) + 1, 2 * height).At(0, 474);
}

Art Interior(Colour wall, const Art& paper, Colour panel, const Art& floor, Colour frame) {
    // Order matters: the panel hides the foot of the paper, and the frame comes last to cover the
    // front edges of floor and walls.
    return {
        Painted(Box(0, FloorBack, BackWidth, Ceiling - FloorBack, 0), wall, paper),
        Flat(Box(0, FloorBack, BackWidth, 130, 0), panel),
        Row(Line(Box(0, 374, 80, 70, 5), panel.Dark(0.13), 3), 8, 103),
        Flat(Box(0, 458, BackWidth, 12, 0), panel.Light()),
        Flat(Box(0, FloorBack, BackWidth, 18, 0), panel.Light()),
        floor,
        Flat(FloorPatch(-0.5, 0.5, 0.9, 1), Ink.Faded(0.1)),
        Line("-420,470 420,470"),
        Line("-420,340 420,340"),
        Pair(SideWall(wall, panel)),
        Flat(Box(0, 852, FrontWidth, 30, 0), Ink.Faded(0.1)),
        Pair(Solid(Box(490, 40, 24, 850), frame)),
        Solid(Box(0, 12, 1024, 46, 16), frame),
    };
}

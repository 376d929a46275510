/*
 * Builds studio props as layered Art, from back to front, with lists in two columns reading across
 * before down. Containers come after what they hold, so a jar or bin hides the lower ends of its
 * brushes or rolls. Small lambdas make the repeated pieces at the origin, where they can be turned
 * about their foot before being moved. Heights matter to whoever stacks other things on these
 * props.
 */
#include "tools/rooms/props/Painting.h"

Art Easel() {
    // The picture uses the easel's coordinates, not the canvas's own, so its hills start at 110,
    // the bottom of the canvas. Moving the canvas means moving these as well.
    const Art picture{Dot(30, 206, 16, Gold), Flat(Dome(-30, 110, 130, 70), Plum.Light()),
                      Flat(Dome(44, 110, 130, 46), Teal)};
    return {
        Rod("0,280 0,24", Walnut, 8),     Pair(Rod("14,262 66,6", Wood, 10)),
        Rod("-52,56 52,56", Wood, 7),     Painted(Box(0, 110, 156, 128, 3), Pink.Light(), picture),
        Solid(Box(0, 98, 180, 15), Wood), Solid(Box(0, 232, 44, 15), Wood),
    };
}

// The thumb hole is a cream disc, not an opening, so it stays cream whatever lies behind the
// palette.
Art Palette() {
    return {
        Solid(Path("-6,-44 C -80,-44 -78,48 0,46 C 62,44 76,-6 50,-14 C 24,-18 36,-44 -6,-44 Z"), Sand),
        Dot(-40, -10, 10, Red),
        Dot(-30, 18, 10, Gold),
        Dot(-2, 28, 10, Teal),
        Dot(28, 18, 10, Plum),
        Solid(Disc(2, -18, 9), Cream),
    };
}

Art BrushJar(Colour glaze) {
    // A brush is 108 tall from the origin, so a turn of 17 degrees swings its tip about 32
    // sideways while the foot stays in the jar. The middle brush is upright and 8 higher, to stand
    // clear of the others.
    const auto brush = [](Colour tip) { return Art{Rod("0,10 0,78", Wood, 3), Solid(Drop(0, 76, 18, 32), tip)}; };
    return {brush(Red).Turned(17), brush(Teal).Turned(-17), brush(Gold).At(0, 8), Solid(Box(0, 0, 54, 54, 12), glaze),
            Shine("-16,14 -16,40")};
}

// The label is 70 wide on a tin of 66, and is trimmed to it. The lid starts at 60 and covers the
// top of the spilt paint, which reaches 66; its own top, 60 + 9, sets the height.
Art PaintTin(Colour paint) {
    return {
        Painted(Box(0, 0, 66, 60), Steel, Flat(Box(0, 10, 70, 22, 0), White)),
        Solid(Path("-35,66 35,66 35,50 Q 24,44 20,52 C 22,24 4,24 6,48 Q -4,54 -10,46 C -12,32 -26,36 -24,50 -35,50 Z"),
              paint),
        Solid(Box(0, 60, 76, 9, 4), Steel),
    };
}

Art Bust() {
    return {
        Solid(Symmetric("26,0 14,16 Q 50,28 46,54 Q 16,60 12,76"), White),
        Solid(Puff(0, 110, 30, 26, 10), Stone.Light()),
        Solid(Oval(0, 98, 24, 29), White),
        Pair(Line("5,102 Q 10,97 15,102")),
        Line("-5,84 Q 0,81 5,84"),
        Solid(Puff(0, 124, 21, 8, 8), Stone.Light()),
    };
}

// The cap goes last to cover the upper part of the scrolls and the shaft's end at 146. It ends at
// 142 + 18 = 160, the level at which something stands on the plinth.
Art Plinth() {
    return {Striped(Box(0, 14, 66, 132, 0), Cream, Sand, 9), Solid(Box(0, 0, 96, 18), Cream),
            Pair(Solid(Disc(40, 136, 13), Cream)), Solid(Box(0, 142, 104, 18), Cream)};
}

// The pot sways about 0, 82, the middle of its foot, so it stays on the wheel. The wheel's top is
// at 84 and hides the joint.
Art PottersWheel() {
    return {
        Pair(Rod("32,40 44,6", Walnut, 8)),
        Rod("0,50 0,76", Steel, 10),
        Solid(Box(0, 30, 116, 30, 12), Teal),
        Striped(Symmetric("20,82 C 52,104 40,132 16,142 24,160"), Clay, Clay.Light(0.2), 10, 90)
            .Moving(Motion::Sway, 0, 82),
        Solid(Box(0, 72, 104, 12), Steel),
    };
}

Art AbstractPainting() {
    // These shapes are placed around the origin and fit the canvas, which is 46 to either side and
    // runs from -56 to 58.
    const Art shapes{Dot(-14, 22, 24, Coral), Flat(Poly("-10,-46 42,-46 22,14", 2), Teal),
                     Flat(Box(-24, -38, 26, 32, 2), Gold), Dot(24, 38, 8, Navy)};
    return {Line("-26,66 0,90 26,66"), Solid(Box(0, -66, 112, 134), Navy),
            Painted(Box(0, -56, 92, 114, 2), White, shapes)};
}

// The limbs are written out singly because the pose is not symmetrical. The torso follows them and
// covers the hips at 62 and the shoulders at 96.
Art Mannequin() {
    return {
        Rod("0,6 0,60", Steel, 1),           Rod("-6,62 -14,38 -12,14", Sand),
        Rod("6,62 22,44 34,24", Sand),       Rod("-12,96 -32,84 -22,66", Sand, 5),
        Rod("12,96 32,106 36,128", Sand, 5), Solid(Taper(0, 58, 20, 34, 46, 9), Wood),
        Solid(Oval(0, 119, 12, 15), Sand),   Solid(Box(0, 0, 56, 10), Walnut),
    };
}

Art PaperRolls() {
    // Rolls lean about their lower end, and all three start between 16 and 20, well inside a bin
    // 88 high.
    const auto roll = [](Colour paper, double length) { return Solid(Box(0, 0, 22, length, 5), paper); };
    return {roll(White, 140).Turned(12).At(-10, 20), roll(Mint, 160).At(4, 16), roll(Pink, 124).Turned(-13).At(14, 20),
            Striped(Taper(0, 0, 66, 84, 88), Wood, Wood.Light(0.25), 11, 90)};
}

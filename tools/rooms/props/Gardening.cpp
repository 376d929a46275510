/*
 * Draws garden props, from back to front. Leaves, bows and spouts are made about their own origin,
 * turned, and only then moved, so that they pivot where they are attached. The sunflower and the
 * kite sway, and the motion is put on the finished picture so that leaves or tail go along with
 * the rest.
 */
#include "tools/rooms/props/Gardening.h"

#include "tools/rooms/props/Plants.h"

Art Bench(Colour paint) {
    // Two slats make the back, at 84 and 114. The seat comes last, across the legs and armrests.
    return {
        Pair(Rod("92,6 88,140", Slate, 7)),
        Stack(Solid(Box(0, 84, 216, 22, 8), paint), 2, 30),
        Pair(Rod("112,6 Q 102,40 112,62 Q 128,96 100,96", Slate, 6)),
        Solid(Box(0, 50, 236, 20, 8), paint.Light(0.2)),
    };
}

Art Shed(Colour boards, Colour roof) {
    // The flowers stand at 36, 58 and 80, within the window, and the box painted after them ends
    // at 82 and hides their lower part. The roof is a thick stroke along the gable, covering the
    // edge of the boards.
    return {
        Striped(Poly("-108,0 108,0 108,176 0,258 -108,176", 2), boards, boards.Light(0.2), 18),
        Rod("-128,166 0,266 128,166", roof, 20),
        Solid(Arch(-38, 0, 80, 148), Cream),
        Flat(Heart(-38, 96, 28), roof),
        Solid(Disc(-14, 66, 5), Gold),
        Solid(Box(58, 84, 58, 60), Sky),
        Line("58,84 58,144"),
        Row(Blossom(Pink, 14).At(58, 88), 3, 22),
        Solid(Box(58, 64, 74, 18), Walnut),
        Solid(Disc(0, 200, 18), Butter),
    };
}

Art WateringCan(Colour paint) {
    // The sprinkler is turned about its narrow end and put at 64,58, where the spout ends.
    return {
        Rod("-30,58 C -72,70 -68,14 -34,18", paint, 5),
        Rod("30,18 66,60", paint, 9),
        Solid(Taper(0, 0, 14, 34, 16, 3), Gold).Turned(-42).At(64, 58),
        Solid(Taper(0, 0, 76, 62, 70, 9), paint),
        Blossom(White, 17).At(-2, 34),
    };
}

Art Pumpkin() {
    return {Rod("0,56 Q 0,70 10,74", Pine, 7), Pair(Solid(Oval(22, 30, 25, 29), Orange)),
            Solid(Oval(0, 30, 20, 30), Orange.Light(0.15))};
}

Art Wheelbarrow(Colour paint) {
    // One stroke makes the handle and runs on to 62,28, the wheel's centre. The wheel's radius of
    // 27 leaves it 1 above the ground.
    return {
        Rod("-44,46 -52,6", Walnut),
        Rod("-112,84 -66,52 62,28", Walnut, 7),
        Solid(Disc(62, 28, 27), Slate),
        Solid(Disc(62, 28, 11), Cream),
        Solid(Poly("-54,38 34,38 80,86 -70,86", 8), paint),
        Solid(Box(5, 80, 162, 12), paint.Light(0.2)),
    };
}

Art Sunflower() {
    // Both leaves grow from the stem at x 0, turned 55 degrees to either side, at heights 50 and
    // 80. The seeds are scattered around 184, the centre of the flower.
    const Art flower{
        Rod("0,4 0,170", Green, 5),
        VeinedLeaf(Green, 34, 58).Turned(-55).At(0, 50),
        VeinedLeaf(Green, 34, 58).Turned(55).At(0, 80),
        Solid(Star(0, 184, 52, 12, 0.66), Gold),
        Solid(Disc(0, 184, 24), Walnut),
        Scatter(Dot(0, 0, 2.5, Sand), "-9,190 6,194 0,182 10,178 -8,174"),
    };
    return flower.Moving(Motion::Sway);
}

Art Birdhouse(Colour paint) {
    return {
        Rod("0,6 0,170", Walnut, 9),         Solid(Poly("-32,164 32,164 42,222 0,258 -42,222"), paint),
        Rod("-52,216 0,262 52,216", Red, 9), Solid(Disc(0, 210, 13), Ink),
        Solid(Box(0, 156, 92, 11), Wood),
    };
}

Art Gnome(Colour coat) {
    // The hat is painted after the beard and covers its upper edge; the nose comes last, over
    // both.
    return {
        Pair(Solid(Dome(15, 0, 30, 16), Walnut)),
        Solid(Taper(0, 10, 62, 44, 56, 14), coat),
        Pair(Solid(Disc(32, 36, 8), Pink)),
        Solid(Symmetric("0,24 C 26,36 30,58 25,78"), White),
        Solid(Path("-31,72 Q 0,82 31,72 Q 20,110 12,138 Q -20,118 -31,72 Z"), Red),
        Solid(Oval(0, 70, 10, 8), Pink),
    };
}

Art TulipBed(Colour first, Colour second) {
    // The planter is last and 38 high, so it hides the feet of leaves and tulips, which start at
    // 10 to 28. The middle tulip is raised 10 above its neighbours at -44 and 44.
    return {
        Row(Fan(Solid(Leaf(0, 0, 16, 46), Green), 2, 56), 3, 44).At(0, 28),
        Row(Tulip(first), 2, 88).At(0, 10),
        Tulip(second).At(0, 20),
        Striped(Taper(0, 0, 136, 148, 38), Wood, Wood.Light(0.2), 12, 90),
    };
}

Art Kite(Colour first, Colour second) {
    // The corners are listed crosswise, so the outline crosses itself and gives two triangles that
    // meet at the knot.
    const Art bow = Solid(Poly("-11,-7 11,7 11,-7 -11,7", 0), Gold);
    // The two boxes meet at 0,10, where the kite's diagonals cross, and colour opposite quarters:
    // upper right and lower left. They overshoot the kite, and Painted cuts them to its outline.
    const Art kite{
        Line("0,-56 C -24,-76 14,-100 -16,-124"),
        Scatter(bow, "-7,-80 -6,-110"),
        Painted(Poly("0,-58 42,10 0,50 -42,10"), first,
                {Flat(Box(25, 10, 50, 50, 0), second), Flat(Box(-25, -60, 50, 70, 0), second)}),
    };
    return kite.Turned(-28).Moving(Motion::Sway);
}

/*
 * Builds clocks, pictures and small household things as layered Art, from back to front. Dial is
 * the shared clock face: it is drawn around the origin, so each clock picks a radius and moves it
 * into place. Wall pieces are centred on or near the origin, while standing ones rise from y = 0.
 * YarnBasket lists Basket last so that its front hides what is inside.
 */
#include "tools/rooms/props/Ornaments.h"

#include "tools/rooms/props/Plants.h"

// Four marks 90 apart fan out evenly around upright, at 45 and 135 degrees on both sides, so a
// further 45 brings them to the quarters. They sit 8 inside the edge: radius 34 puts them at 26.
// The hands are in fractions of the radius, so the long one's tip is at about 12, 17 there.
Art Dial(double radius) {
    return {
        Solid(Disc(0, 0, radius), White),
        Fan(Dot(0, radius - 8, 2.2), 4, 90).Turned(45),
        Line("-0.36,0.24 0,0 0.36,0.5").Scaled(radius),
    };
}

Art WallClock(Colour rim) { return {Solid(Disc(0, 0, 46), rim), Dial(34)}; }

// The pendulum hangs below y = 0, the bottom of the case, and swings from that point. It is listed
// first so that it passes behind the case.
Art CuckooClock(Colour wood, Colour roof) {
    return {
        Art{Rod("0,0 0,-46", Gold, 2), Solid(Disc(0, -52, 12), Gold)}.Moving(Motion::Swing),
        Solid(Poly("-40,0 40,0 40,72 0,106 -40,72"), wood),
        Rod("-52,66 0,112 52,66", roof, 10),
        Solid(Arch(0, 70, 18, 20), Ink),
        Dial(27).At(0, 36),
    };
}

Art AlarmClock(Colour paint) {
    return {Pair({Rod("14,16 22,4", Gold, 3), Solid(Dome(0, 0, 28, 16), Gold).Turned(-32).At(17, 58)}),
            Solid(Disc(0, 34, 29), paint), Dial(20).At(0, 34)};
}

Art Painting(double width, double height, Colour frame) {
    // Box counts up from its bottom edge, so starting at minus half the height centres the
    // picture. At 200 by 120, foot is -60 and the canvas is 176 by 96, from -48 to 48. Both sides
    // must be over 24 or no canvas is left.
    const double foot = -height / 2;
    // The view scales with the picture. Its hills start at foot, 12 below the canvas, and run past
    // the sides; Painted cuts off the surplus.
    const Art view{
        Dot(width * 0.2, height * 0.16, height * 0.12, Gold),
        Flat(Dome(-width * 0.22, foot, width * 0.8, height * 0.58), Teal),
        Flat(Dome(width * 0.26, foot, width * 0.9, height * 0.4), Lime),
    };
    return {Art{Line("-36,0 0,26 36,0"), Solid(Disc(0, 26, 5), Gold)}.At(0, -foot),
            Solid(Box(0, foot, width, height), frame),
            Painted(Box(0, foot + 12, width - 24, height - 24, 2), Sky.Light(), view)};
}

Art FlowerPortrait(Colour frame, Colour petal) {
    return {
        Solid(Puff(0, 0, 38, 48, 14), frame), Solid(Oval(0, 0, 29, 39), Cream),
        Line("0,0 0,-28", Pine, 4),           Flat(Leaf(0, 0, 12, 22), Green).Turned(-50).At(0, -26),
        Blossom(petal, 18).At(0, 10),
    };
}

Art Mirror(Colour frame) {
    return {Solid(Puff(0, 0, 62, 74, 18), frame), Solid(Oval(0, 0, 50, 62), Sky.Light()), Shine("-28,4 4,38"),
            Shine("-22,-16 18,26")};
}

Art Radio(Colour shell) {
    return {
        Line("26,56 48,92"),
        Solid(Disc(49, 94, 5), Gold),
        Solid(Box(0, 0, 98, 60, 16), shell),
        Striped(Disc(-20, 30, 19), Cream, Sand.Dark(), 4, 90),
        Solid(Box(23, 34, 32, 14, 3), White),
        Row(Solid(Disc(23, 18, 5), Gold), 2, 18),
    };
}

Art Basket(Colour cane) {
    // Bricks 22 apart and 14 wide make rows of four, at heights 8, 22 and 36. The top row ends at
    // 43, just under the rim at 44.
    const Art weave = Stack(Row(Flat(Box(0, 8, 14, 7, 3), cane.Dark()), 4, 22), 3, 14);
    return {Painted(Taper(0, 0, 88, 108, 52, 12), cane, weave), Solid(Box(0, 44, 116, 13), cane.Light(0.2))};
}

Art YarnBasket(Colour first, Colour second) {
    // Each ball is made around the origin so that the second can be flipped, which reverses its
    // stripes, before it is moved. Flipping it afterwards would carry it to the other side of the
    // basket.
    const auto ball = [](Colour wool) { return Striped(Disc(0, 0, 25), wool, wool.Light(), 5, 40); };
    return {Fan({Rod("0,0 0,56", Steel, 1), Solid(Disc(0, 58, 5), Gold)}, 2, 30).At(18, 56), ball(first).At(-24, 64),
            ball(second).Flipped().At(22, 62), Basket(Wood)};
}

// The ribbon strips are taller than the box and lid they cross, so they reach both edges of each
// and are trimmed there.
Art Gift(Colour paper, Colour ribbon) {
    return {
        Pair(Solid(Path("0,64 C 10,100 48,86 28,66 Z"), ribbon)),
        Painted(Box(0, 0, 72, 52), paper, Flat(Box(0, 0, 16, 60, 0), ribbon)),
        Painted(Box(0, 46, 84, 20), paper, Flat(Box(0, 40, 16, 30, 0), ribbon)),
    };
}

Art Slippers(Colour fur) {
    // The ears' ovals are 14 high either side of 14, so their lower tips are at zero and the fan
    // spreads from the roots. Slippers are 50 wide and set 54 apart, leaving a gap of 4.
    const Art slipper{Fan(Solid(Oval(0, 14, 6, 14), fur), 2, 36).At(0, 24), Solid(Box(0, 0, 50, 32, 16), fur),
                      Pair(Dot(10, 19, 2.6)), Dot(0, 12, 3.4, Rose)};
    return Row(slipper, 2, 54);
}

/*
 * Builds toys as layered Art, with later entries covering earlier ones so that bodies hide the
 * ends of limbs, strings and spikes. Repeated pieces, such as wheels, blocks and balloons, are
 * defined once at a simple local origin, as a constant or a lambda, and then scattered or placed.
 * Motion goes on the whole toy or on a grouped part with its own pivot. Eyes and faces come from
 * Faces.h.
 */
#include "tools/rooms/props/Toys.h"

#include "tools/rooms/props/Faces.h"

Art RockingHorse(Colour coat, Colour mane) {
    // The legs must meet the rocker: its curve is at about y 17 where x is 56, so legs ending at
    // 56,18 land on it. The rocker is listed after them and covers their ends.
    const Art horse{
        Rod("-50,100 C -84,108 -70,70 -88,60", mane, 13),
        Pair(Rod("32,80 56,18", coat, 13)),
        Rod("-96,34 Q 0,-18 96,34", Wood, 9),
        Solid(Puff(36, 146, 18, 34, 8), mane),
        Solid(Path("-36,62 36,62 Q 64,70 62,128 88,122 C 108,126 106,146 94,152 66,176 58,196 46,174 Q 28,150 22,114 "
                   "-36,114 C -68,112 -68,64 -36,62 Z"),
              coat),
        Solid(Dome(-10, 117, 54, -36), mane),
        Eye(68, 154),
    };
    return horse.Moving(Motion::Sway);
}

Art ToyTrain() {
    // The wheel is drawn standing on y 0, so the positions given to Scatter need only differ in x.
    const Art wheel{Solid(Disc(0, 16, 16), Gold), Dot(0, 16, 4)};
    return {
        Line("-40,26 0,26", Ink, 5),
        Solid(Disc(-84, 62, 15), Lime),
        Solid(Box(-56, 46, 26, 28, 3), Butter),
        Solid(Box(-70, 16, 76, 38), Teal),
        Solid(Taper(74, 60, 16, 30, 34, 3), Gold),
        Solid(Box(58, 16, 84, 48, 18), Red),
        Solid(Box(10, 16, 52, 76), Blue),
        Solid(Box(10, 56, 28, 24, 4), White),
        Solid(Box(10, 90, 68, 13), Red),
        Scatter(wheel, "-90,0 -50,0 10,0 70,0"),
    };
}

Art Blocks() {
    // The sign arrives as a bare Shape so that the helper can fill it White. Blocks 48 wide at -26
    // and 26 leave a gap of 52 - 48 = 4; the third sits at 48 on top of them, and the roof starts
    // at 96.
    const auto block = [](Colour paint, const Shape& sign) {
        return Art{Solid(Box(0, 0, 48, 48), paint), Flat(sign, White)};
    };
    return {block(Red, Star(0, 24, 15)).At(-26, 0), block(Blue, Disc(0, 24, 11)).At(26, 0),
            block(Gold, Heart(0, 12, 28)).At(0, 48), Solid(Poly("-28,96 28,96 0,130"), Green)};
}

Art Robot(Colour paint) {
    // The arm and hand are grouped and given a swing about 28,68, the shoulder, before Pair copies
    // them, so one definition serves both sides. The body, listed later, covers the shoulders.
    return {
        Line("0,120 0,142"),
        Solid(Disc(0, 146, 7), Red),
        Pair({Rod("14,30 14,10", Steel, 9), Solid(Dome(17, 0, 30, 14), Red), Solid(Box(32, 94, 12, 20), Gold)}),
        Pair(Art{Rod("28,68 Q 48,66 48,44", Steel), Solid(Disc(48, 38, 8), Red)}.Moving(Motion::Swing, 28, 68)),
        Solid(Box(0, 26, 60, 54, 10), paint),
        Flat(Heart(0, 40, 28), White),
        Solid(Box(0, 80, 60, 46, 12), paint.Light(0.5)),
        Face(0, 104, 12),
    };
}

Art StackingRings() {
    // Rings are listed from the top down so that each lower one covers the bottom of the one
    // above. They overlap by 2: the lowest ends at 22 while the next starts at 20. Widths shrink
    // by 16 a level, from 90 to 42.
    return {Solid(Disc(0, 88, 14), Red), Solid(Box(0, 56, 42, 20, 10), Gold), Solid(Box(0, 38, 58, 20, 10), Lime),
            Solid(Box(0, 20, 74, 20, 10), Blue), Solid(Box(0, 0, 90, 22, 11), Rose)};
}

Art Balloons() {
    // The balloon is built at 0,0 and raised by the string's length, so the string's lower end
    // stays at the origin. Turning the result by 16 or -15 then fans the balloons out from one
    // shared point, which is finally lifted to 22, behind the star.
    const auto balloon = [](Colour rubber, double string) {
        return Art{Line(Segment({0, 0}, {0, string})),
                   Art{Solid(Taper(0, -8, 16, 4, 12, 1), rubber), Solid(Oval(0, 40, 33, 40), rubber),
                       Shine("-20,46 Q -18,62 -6,66")}
                       .At(0, string)};
    };
    const Art bunch{balloon(Gold, 176), balloon(Blue, 136).Turned(16), balloon(Red, 126).Turned(-15)};
    return {bunch.Moving(Motion::Sway).At(0, 22), Solid(Star(0, 18, 22), Gold)};
}

Art PlayTent(Colour cloth) {
    // The flaps reuse the opening's edge from 46,0 to 0,146, so a change to the doorway must be
    // made in both outlines.
    return {
        Pair(Rod("-22,278 20,200", Wood)),
        Striped(Poly("-112,0 112,0 12,232 -12,232"), Cream, cloth, 26, 90),
        Solid(Symmetric("46,0 Q 14,70 0,146"), Walnut.Dark(0.4)),
        Pair(Solid(Path("46,0 Q 14,70 0,146 Q 34,70 74,44 Z"), White)),
    };
}

Art ToyChest(Colour paint) {
    // The lid starts at 84, below the box's top edge at 88, and ends at 104, the height the header
    // states.
    return {Pair(Solid(Disc(62, 10, 10), Walnut)),
            Painted(Box(0, 12, 168, 76), paint, Row(Flat(Star(0, 48, 18), Butter), 3, 50)),
            Solid(Box(0, 84, 184, 20, 8), Wood)};
}

Art Dinosaur(Colour skin) {
    return {
        Scatter(Solid(Poly("-12,0 12,0 0,22", 2), Gold).Turned(20), "-40,50 -20,64 2,68"),
        Solid(Path("-82,34 Q -56,34 -42,50 Q -20,76 16,66 C 20,90 8,132 44,130 C 82,128 80,94 48,94 C 48,70 52,46 "
                   "38,28 38,0 14,0 12,18 -10,18 -12,0 -36,0 -38,20 Q -64,16 -82,34 Z"),
              skin),
        Scatter(Dot(0, 0, 5, skin.Light()), "-18,46 2,38 14,52"),
        Eye(46, 114),
    };
}

Art ToyPlane(Colour paint) {
    const Art plane{
        Solid(Path("-68,0 -76,42 -58,42 -36,10 Z"), Gold),
        Solid(Dome(14, 16, 40, 24), Sky),
        Rod("68,-26 68,26", Wood, 4),
        Solid(Path("-72,8 Q -20,26 40,22 C 74,18 74,-20 40,-22 Q -20,-22 -72,8 Z"), paint),
        Solid(Poly("-6,0 30,0 4,-46 -20,-46", 8), Gold),
    };
    // The string ends at -126, which is 18 above the plane's origin at -144 and so behind the
    // canopy, which starts at 16. Grouping both before Moving makes them sway as one.
    return Art{Line("0,0 0,-126"), plane.At(0, -144)}.Moving(Motion::Sway);
}

Art Rainbow() {
    // The bands are filled domes, so the largest must come first. Each is 38 narrower and 20 lower
    // than the last, leaving bands 19 wide at the feet and 20 at the top.
    return {Solid(Dome(0, 0, 170, 88), Coral), Solid(Dome(0, 0, 132, 68), Butter), Solid(Dome(0, 0, 94, 48), Mint),
            Solid(Dome(0, 0, 56, 28), Sky), Pair(Solid(Puff(60, 4, 30, 13, 7), White))};
}

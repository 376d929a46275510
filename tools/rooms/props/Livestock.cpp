/*
 * Builds farm animals as layered Art, far parts first: tails and legs are listed before the bodies
 * that hide their roots, and eyes come near the end. Heads that are off centre are built around x
 * = 0, where Pair can mirror them, and moved afterwards. Cow alone uses the Legs helper; Sheep and
 * Pig space four simple legs with one Row.
 */
#include "tools/rooms/props/Livestock.h"

#include "tools/rooms/props/Faces.h"

namespace {

// Row puts two legs 11.5 to either side of spread, and Pair mirrors them to the other end of the
// body. A spread of 42 gives legs at 30.5 and 53.5 on both sides. The hoof is 24 wide against a
// leg of 19, and Painted keeps it within the leg.
Art Legs(double spread, Colour coat) {
    return Pair(Row(Painted(Box(0, 0, 19, 44, 4), coat, Flat(Box(0, 0, 24, 11, 0), Walnut)), 2, 23).At(spread, 0));
}

}  // namespace

Art Cow() {
    const Art head{
        Pair({Solid(Leaf(0, 0, 13, 30), Butter).Turned(-22).At(16, 28),
              Solid(Leaf(0, 0, 22, 36), Slate).Turned(-80).At(28, 16)}),
        Painted(Oval(0, 0, 36, 38), White, Dot(26, 24, 20, Slate)),
        Solid(Oval(0, -22, 33, 20), Pink),
        Pair({Eye(14, 6), Dot(11, -20, 3.5)}),
    };
    return {
        Art{Rod("72,96 Q 96,90 94,56", White, 3), Solid(Drop(94, 38, 17, 28), Slate)}.Moving(Motion::Swing, 72, 96),
        Legs(42, White),
        Painted(Box(0, 32, 156, 88, 38), White,
                {Flat(Oval(34, 112, 28, 26), Slate), Flat(Oval(0, 52, 20, 14), Slate), Dot(68, 56, 18, Slate)}),
        head.At(-62, 112),
    };
}

// The ears are mirrored before they are moved: 16 either side of zero becomes 28 and 60 around the
// head at 44. Moving first would send the second ear to the far side of zero.
Art Sheep() {
    return {
        Row(Rod("0,5 0,30", Slate, 7), 4, 22),
        Solid(Puff(0, 60, 52, 32, 11), White),
        Pair(Solid(Leaf(0, 0, 16, 28), Sand).Turned(-104).At(16, 0)).At(44, 80),
        Solid(Oval(44, 70, 24, 26), Sand),
        Solid(Puff(44, 96, 17, 8, 7), White),
        Face(44, 70, 9),
    };
}

Art Pig() {
    return {
        Rod("50,54 C 76,50 76,76 64,72 C 56,66 70,56 80,62", Pink, 2),
        Row(Solid(Box(0, 0, 17, 30, 4), Pink), 4, 22),
        Solid(Oval(0, 50, 56, 38), Pink),
        Pair(Solid(Poly("6,26 32,42 32,10"), Rose)).At(-30, 58),
        Solid(Oval(-30, 58, 36, 31), Pink),
        Art{Solid(Oval(0, -8, 15, 11), Rose), Pair({Dot(5, -8, 2.5), Eye(18, 6)})}.At(-30, 58),
    };
}

// The tail's three feathers stand at -26, 0 and 26 degrees, and the extra turn of 42 leans them
// all back, to 16, 42 and 68. The body is listed later and hides their roots. The bird is in
// profile, so it has one eye.
Art Hen(Colour feathers) {
    return {
        Row(Line("0,0 0,18"), 2, 16),
        Solid(Puff(22, 94, 13, 8, 6), Red),
        Fan(Solid(Leaf(0, 0, 24, 46), feathers.Dark()), 3, 26).Turned(42).At(-22, 44),
        Solid(Poly("38,78 58,70 38,62", 2), Gold),
        Solid(Drop(39, 48, 12, 18), Red),
        Solid(Path("-38,54 Q -14,50 2,60 C 0,98 44,98 42,64 C 50,0 -40,-4 -38,54 Z"), feathers),
        Line("-18,40 Q 0,18 16,40"),
        Eye(27, 73),
    };
}

// The tuft starts at 54, just inside the body's top at 32 + 24 = 56, so that it grows out without
// a gap.
Art Chick() {
    const Art chick{Row(Line("0,0 0,12"), 2, 14),
                    Fan(Line("0,0 0,11"), 2, 50).At(0, 54),
                    Pair(Solid(Leaf(0, 0, 14, 24), Gold).Turned(-110).At(18, 32)),
                    Solid(Disc(0, 32, 24), Butter),
                    Pair(Eye(10, 37)),
                    Flat(Poly("-7,32 7,32 0,22", 2), Orange)};
    return chick.Moving(Motion::Bob);
}

/*
 * Builds pets as layered Art: tails and ears first, then bodies and heads, then the face. Both
 * cats share CatHead, which is drawn around the origin without eyes, and each adds its own face
 * after placing it. Tails that swing use their first point as the pivot, so the root stays on the
 * body. FishBowl reuses Goldfish at a smaller size.
 */
#include "tools/rooms/props/Pets.h"

#include "tools/rooms/props/Faces.h"

namespace {

// Has no face: the caller must add one after the head, close to the same centre, or the fur would
// cover it. The three stripes fall at -10, 0 and 10.
Art CatHead(Colour fur) {
    return {
        Pair({Solid(Poly("8,22 34,46 36,6"), fur), Flat(Poly("22,26 31,35 31,20", 2), Pink)}),
        Solid(Oval(0, 0, 40, 31), fur),
        Row(Line("0,28 0,18", fur.Dark(), 4), 3, 10),
    };
}

}  // namespace

Art SittingCat(Colour fur) {
    return {
        Rod("24,12 C 70,6 44,52 66,66", fur.Dark(0.12), 11).Moving(Motion::Swing, 24, 12),
        Solid(Symmetric("24,0 C 48,4 34,56 18,76"), fur),
        Flat(Oval(0, 38, 15, 22), White),
        Pair(Solid(Dome(13, 0, 24, 16), White)),
        CatHead(fur).At(0, 90),
        Face(0, 88, 16),
    };
}

// Only the body breathes; the tail and head lie still over it. The head is shrunk before it is
// moved, so -34, 28 is its true position, and the face is set 2 below that.
Art SleepingCat(Colour fur) {
    const Art body{Solid(Path("-40,0 50,0 C 84,6 70,66 16,64 Q -30,62 -40,0 Z"), fur),
                   Row(Line("22,60 Q 28,52 26,42", fur.Dark(), 5), 3, 15)};
    return {body.Moving(Motion::Breathe), Rod("60,18 Q 50,2 12,9", fur.Light(), 11),
            CatHead(fur).Scaled(0.9).At(-34, 28), SleepingFace(-34, 26, 14)};
}

// The head reaches down to 102 - 34 = 68 and so overlaps the collar, which ends at 74. The ears
// come after the head to hang over it. Half the mouth starts on x = 0, so its mirrored copy joins
// it under the nose.
Art Dog(Colour fur, Colour ears) {
    return {
        Rod("28,18 Q 58,22 60,54", ears, 10).Moving(Motion::Swing, 28, 18),
        Pair(Solid(Oval(30, 17, 17, 17), fur)),
        Solid(Taper(0, 0, 66, 46, 84, 18), fur),
        Flat(Oval(0, 44, 14, 22), White),
        Pair(Solid(Dome(14, 0, 26, 17), White)),
        Solid(Box(0, 62, 54, 12), Red),
        Solid(Disc(0, 60, 6), Gold),
        Solid(Oval(0, 102, 39, 34), fur),
        Pair(Solid(Path("24,132 C 56,134 64,84 46,82 C 32,82 34,112 24,132 Z"), ears)),
        Flat(Oval(0, 88, 18, 14), White),
        Pair({Eye(16, 108), Line("0,92 Q 2,80 10,86", Ink, 2.5)}),
        Flat(Oval(0, 95, 7, 5), Ink),
    };
}

Art Rabbit(Colour fur) {
    // The ear starts just below its origin, so a fan of two spreads them from the root by 12
    // degrees each way. Both sway about one point, 0, 82, which the head hides.
    const Art ear{Solid(Oval(0, 28, 12, 32), fur), Flat(Oval(0, 30, 5, 20), Pink)};
    return {
        Solid(Puff(36, 18, 10, 10, 6), White), Fan(ear, 2, 24).At(0, 82).Moving(Motion::Sway, 0, 82),
        Solid(Oval(0, 30, 32, 30), fur),       Pair(Solid(Oval(19, 8, 15, 8), fur)),
        Solid(Oval(0, 70, 33, 27), fur),       Face(0, 69, 13),
    };
}

Art Mouse() {
    return {
        Rod("18,8 C 50,0 30,36 52,38", Pink, 2),
        Pair({Solid(Disc(20, 62, 15), Stone), Dot(21, 63, 8, Pink)}),
        Solid(Dome(0, 0, 48, 44), Stone),
        Solid(Oval(0, 43, 24, 19), Stone),
        Face(0, 44, 9),
    };
}

// Faces right, with its middle near the origin so that it can be scaled and placed. The bands land
// at -16 and 4, and are 60 high on a body of 52 so that they reach both edges.
Art Goldfish(Colour scales) {
    return {
        Solid(Path("-22,0 Q -40,26 -56,22 Q -46,0 -56,-22 Q -40,-26 -22,0 Z"), scales.Light()),
        Solid(Path("-16,18 Q -8,44 16,22 Z"), scales.Light()),
        Painted(Oval(4, 0, 36, 26), scales, Row(Flat(Box(-6, -30, 8, 60, 0), White), 2, 20)),
        Eye(24, 5),
    };
}

// The sand must follow the water, as both start at the bottom of the bowl. The fish is scaled
// before it is moved; in the other order its position would shrink too, from 4, 34 to about 2, 20.
Art FishBowl() {
    return {
        Painted(Symmetric("26,0 C 62,20 58,64 32,82"), White,
                {Flat(Box(0, 0, 130, 66, 0), Sky), Flat(Box(0, 0, 130, 13, 0), Sand)}),
        Solid(Box(0, 78, 76, 11), White),
        Goldfish(Orange).Scaled(0.58).At(4, 34).Moving(Motion::Bob),
    };
}

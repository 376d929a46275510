/*
 * Builds bedroom furniture, a toy bear, a suitcase and a hanging mobile out of layered shapes,
 * with later entries covering earlier ones. Lighter and darker parts are derived from the colour
 * passed in, so that a single argument keeps them matched. The mobile alone is drawn below y 0 and
 * takes its face from Faces.h.
 */
#include "tools/rooms/props/Sleeping.h"

#include "tools/rooms/props/Faces.h"

Art Bed(Colour wood, Colour quilt) {
    // The post is built around x 0 and moved to 132 for the foot of the bed. The head post is
    // written out separately because it is taller, 160 against 112.
    const Art post{Solid(Box(0, 0, 20, 112), wood), Solid(Disc(0, 118, 13), wood)};
    return {
        Solid(Box(0, 24, 264, 26), wood.Dark(0.1)),
        Solid(Box(0, 46, 256, 40, 12), White),
        Solid(Box(0, 0, 72, 38, 16), White).Turned(-16).At(-92, 84),
        Painted(Box(34, 32, 190, 72, 18), quilt, Scatter(Flat(Star(0, 0, 11), Cream), "0,82 30,54 60,84 90,56 -6,48")),
        Solid(Box(-46, 32, 34, 76, 12), quilt.Light(0.55)),
        Solid(Box(-132, 0, 20, 160), wood),
        Solid(Disc(-132, 166, 13), wood),
        post.At(132, 0),
    };
}

Art Wardrobe(Colour paint) {
    // The body ends at 12 + 266 = 278; the top board starts at 272 to hide that edge and finishes
    // at 290, the height the header states.
    return {
        Pair(Solid(Box(62, 0, 22, 20), Walnut)),
        Solid(Box(0, 12, 168, 266), paint),
        Pair({Solid(Arch(38, 72, 62, 188), paint.Light(0.3)), Flat(Heart(38, 206, 24), Rose),
              Solid(Disc(18, 150, 5), Gold)}),
        Solid(Box(0, 26, 138, 34), paint.Light(0.3)),
        Row(Solid(Disc(0, 43, 5), Gold), 2, 60),
        Solid(Box(0, 272, 188, 18), Wood),
    };
}

Art Teddy(Colour fur, Colour bow) {
    // Ears and arms are listed before the head and body, which cover their inner ends; the feet
    // follow the body so that they sit in front of it.
    return {
        Pair({Solid(Disc(26, 106, 14), fur), Dot(27, 107, 6, Cream), Rod("22,52 40,36", fur, 15)}),
        Solid(Oval(0, 34, 29, 32), fur),
        Flat(Oval(0, 30, 15, 17), Cream),
        Pair({Solid(Disc(27, 15, 15), fur), Dot(27, 15, 7, Cream)}),
        Solid(Oval(0, 84, 34, 28), fur),
        Flat(Oval(0, 76, 13, 10), Cream),
        Pair({Eye(15, 89), Solid(Poly("0,56 17,65 17,46", 3), bow)}),
        Flat(Oval(0, 79, 5, 4), Ink),
    };
}

Art Suitcase(Colour leather) {
    return {Solid(Box(0, 0, 124, 60, 12), leather), Pair(Solid(Box(38, 0, 13, 60, 2), Walnut)),
            Rod("-14,36 -12,24 12,24 14,36", Walnut, 2)};
}

Art StarMobile() {
    // The side strings end at -80, inside stars that reach up to -92 + 22 = -70, so the stars
    // cover the string ends.
    const Art mobile{
        Line("0,0 0,-110"),
        Pair(Line("52,-44 52,-80")),
        Rod("-54,-44 Q 0,-16 54,-44", Wood, 4),
        Pair(Solid(Star(52, -92, 22), Butter)),
        Solid(Puff(0, -124, 28, 13, 7), White),
        SleepingFace(0, -122, 11),
    };
    return mobile.Moving(Motion::Sway);
}

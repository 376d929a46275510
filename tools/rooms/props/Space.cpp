/*
 * Builds spacecraft, planets and their crew as layered Art, where entries later in a list cover
 * earlier ones. Ground props start at y 0, while floating ones are centred on or near their origin
 * so that a tilt and a motion can be applied to the whole drawing. Moving parts are grouped first
 * and given a pivot at their joint, and the body listed after them hides that joint. Faces and
 * eyes come from Faces.h.
 */
#include "tools/rooms/props/Space.h"

#include "tools/rooms/props/Faces.h"

Art Rocket(Colour trim) {
    // Both trim bands are wider than the hull, and the upper one runs to 222 + 70 = 292, past the
    // tip at 286. Painted cuts them to the hull, so they follow its curve.
    return {
        Solid(Taper(0, 22, 62, 42, 26), Slate),
        Pair(Solid(Path("40,120 Q 92,84 82,0 Q 62,40 34,48 Z"), trim)),
        Painted(Symmetric("36,44 C 68,130 56,220 0,286"), White,
                {Flat(Box(0, 222, 120, 70, 0), trim), Flat(Box(0, 60, 130, 14, 0), trim)}),
        Solid(Disc(0, 166, 30), Gold),
        Solid(Disc(0, 166, 20), Sky),
        Solid(Leaf(0, 10, 18, 100), trim),
    };
}

Art Astronaut() {
    // The raised arm and its glove are grouped before Moving, so they swing together about 28,84,
    // where the arm's rod starts. The torso, listed later, covers that shoulder point.
    return {
        Solid(Box(0, 46, 88, 56, 12), Steel),
        Pair({Rod("16,46 18,16", White, 19), Solid(Dome(20, 0, 36, 18), Coral)}),
        Art{Rod("28,84 Q 54,88 60,112", White, 15), Solid(Disc(61, 120, 12), Coral)}.Moving(Motion::Swing, 28, 84),
        Rod("-28,84 Q -52,74 -52,56", White, 15),
        Solid(Disc(-52, 48, 12), Coral),
        Solid(Box(0, 36, 66, 64, 18), White),
        Solid(Box(0, 54, 34, 22, 4), Blue),
        Solid(Disc(0, 132, 45), White),
        Solid(Oval(0, 130, 33, 28), Cream),
        Face(0, 130, 13),
    };
}

Art Habitat() {
    // The garden is passed to Painted as the dome's detail, which keeps the plants inside the
    // glass. The base, up to 58, then hides the dome's lower edge at 54.
    const Art garden{Flat(Puff(-44, 70, 36, 30, 8), Green), Flat(Puff(36, 66, 44, 40, 9), Pine),
                     Scatter(Dot(0, 0, 6, Coral), "-50,84 24,92 54,78")};
    return {
        Line("0,170 0,204"),
        Solid(Disc(0, 208, 8), Red),
        Painted(Dome(0, 54, 236, 120), Sky, garden),
        Pair(Line("56,54 Q 52,140 0,174", White)),
        Shine("-96,84 Q -86,124 -58,142"),
        Solid(Box(0, 0, 264, 58, 12), White),
        Pair(Row(Solid(Disc(80, 30, 11), Butter), 2, 40)),
        Solid(Arch(0, 0, 58, 76), Coral),
    };
}

Art Rover() {
    // The eyes are spaced around x 0 and then shifted by 52 onto the head. The wheels have their
    // centres at 22 and a radius of 22, so they just touch y 0.
    return {
        Rod("44,60 44,112", Steel, 5),
        Solid(Box(50, 106, 54, 32, 12), White),
        Row(Eye(0, 122), 2, 20).At(52, 0),
        Rod("-40,70 -40,92", Steel, 4),
        Striped(Box(0, 0, 78, 16, 2), Blue, Navy, 12).Turned(14).At(-40, 90),
        Solid(Box(0, 30, 150, 44, 12), Gold),
        Row({Solid(Disc(0, 22, 22), Slate), Solid(Disc(0, 22, 9), White)}, 3, 56),
    };
}

Art Alien(Colour skin) {
    return {
        Pair({Rod("12,84 24,112", skin, 2), Solid(Disc(26, 117, 8), Gold), Solid(Dome(14, 0, 26, 14), skin),
              Rod("18,36 38,46", skin, 7)}),
        Solid(Oval(0, 30, 23, 24), skin),
        Solid(Oval(0, 70, 39, 27), skin),
        Face(0, 70, 15),
    };
}

Art Saucer(Colour hull) {
    const Art saucer{Pair(Rod("30,-14 42,-36", Steel, 3)), Solid(Dome(0, 12, 84, 54), Sky),
                     Shine("-26,30 Q -22,48 -8,52"),
                     Painted(Oval(0, 0, 86, 24), hull, Row(Dot(0, -2, 7, Butter), 5, 30))};
    return saucer.Turned(-10).Moving(Motion::Bob);
}

Art RingedPlanet(Colour paint) {
    // The ring must pass behind the planet and in front of it, so the full oval is drawn first,
    // then the disc, then the ring's lower half again. On an oval of 90 by 22, x 56 gives y = -22
    // * sqrt(1 - (56/90)^2), about -17.2, where the ink arc starts and ends. Its control point at
    // -26.8 makes the middle (-17.2 - 26.8) / 2 = -22, the oval's lowest point. Ink 16 wide under
    // a band 8 wide leaves a 4 wide edge on either side.
    const Art planet{
        Rod(Oval(0, 0, 90, 22), Butter, 8),
        Striped(Disc(0, 0, 54), paint, paint.Light(), 15, 90),
        Line("-56,-17.2 Q 0,-26.8 56,-17.2", Ink, 16),
        Line("-90,0 C -90,-12 -50,-22 0,-22 C 50,-22 90,-12 90,0", Butter, 8),
    };
    return planet.Turned(18).Moving(Motion::Sway);
}

Art Earth() {
    return Painted(Disc(0, 0, 62), Blue,
                   {Flat(Puff(-28, 22, 24, 22, 5), Lime), Flat(Puff(28, -20, 20, 26, 5), Lime),
                    Flat(Oval(40, 44, 20, 14), Lime), Flat(Oval(-24, -46, 16, 9), Lime)});
}

Art Satellite() {
    // A negative Dome height hangs the curve below its rim: this one goes from 46 down to 28,
    // which is exactly the top of the body at -26 + 54.
    const Art satellite{Rod("-40,0 40,0", Steel, 3), Pair(Striped(Box(62, -18, 60, 36, 2), Blue, Sky, 10)),
                        Line("0,24 0,56"), Solid(Dome(0, 46, 42, -18), White), Solid(Box(0, -26, 40, 54, 8), Gold)};
    return satellite.Turned(-24).Moving(Motion::Sway);
}

Art Dish() {
    // The bowl is modelled around its mounting point at 0,0, so it is tilted and set swaying there
    // before At puts it on the stand's top at 96. Turning it after the move would carry it around
    // the ground point instead.
    const Art bowl{Line("-34,34 0,78 34,34"), Solid(Disc(0, 78, 8), Red), Solid(Dome(0, 36, 134, -42), White)};
    return {Solid(Taper(0, 0, 74, 20, 96), Steel), bowl.Turned(28).Moving(Motion::Sway).At(0, 96)};
}

Art Comet() {
    return {Striped(Path("-4,22 Q 60,56 112,50 88,34 118,22 88,12 104,-4 Q 50,0 6,-20 Z"), Coral, Pink, 12, 104),
            Solid(Star(0, 0, 36, 5, 0.56), Butter)};
}

Art Flag(Colour cloth) {
    // The sway pivots on 0,136, halfway up the cloth's pole edge between 108 and 164. The pole is
    // listed afterwards and covers that edge.
    return {Painted(Path("0,164 Q 24,174 46,164 Q 66,156 88,164 88,108 Q 66,100 46,108 Q 24,118 0,108 Z"), cloth,
                    Flat(Heart(44, 122, 34), White))
                .Moving(Motion::Sway, 0, 136),
            Rod("0,6 0,170", White, 4), Solid(Dome(0, 0, 44, 14), Stone)};
}

/*
 * Builds beach drawings by listing shapes inside an Art, where a later entry covers an earlier
 * one, so the order of a list is its stacking order. Standing props rest on y 0 with y rising, and
 * x 0 is the axis that Pair and Symmetric mirror across. Parts are drawn about a convenient local
 * origin, then turned, set moving and placed with At, and that sequence matters. No state is
 * shared between the functions.
 */
#include "tools/rooms/props/Seaside.h"

Art PalmTree() {
    const Art frond = Solid(Path("0,0 C 24,50 96,40 112,-26 Q 92,-8 84,-18 Q 70,4 58,-8 Q 30,10 0,0 Z"), Green);
    // Two mirrored pairs give four fronds; the back pair is smaller and turned up 48 degrees so
    // that it shows above the front one. The discs come last to hide the joint at 0,0.
    const Art crown{Pair(frond.Scaled(0.8).Turned(48)), Pair(frond),
                    Scatter(Solid(Disc(0, 0, 14), Walnut), "-14,-8 13,-10")};
    // The crown gets its sway while its origin is still the frond joint; At then lifts it to
    // 4,206, level with the trunk's tip.
    return {Striped(Path("-34,0 12,0 Q -6,100 16,204 -6,208 Q -40,110 -34,0 Z"), Wood, Wood.Dark(0.15), 14, 84),
            crown.Moving(Motion::Sway).At(4, 206)};
}

Art Lighthouse() {
    // The heights overlap on purpose: the tower ends at 16 + 180 = 196, and the gallery from 192
    // to 206 hides that edge as well as the foot of the lamp room at 200. The stones come last to
    // bury the base.
    return {
        Striped(Taper(0, 16, 96, 56, 180, 2), White, Red, 36, 90),
        Solid(Arch(0, 18, 30, 48), Navy),
        Solid(Box(0, 200, 44, 42, 0), Butter),
        Line("0,204 0,240"),
        Solid(Disc(0, 276, 7), Gold),
        Solid(Dome(0, 240, 64, 32), Red),
        Solid(Box(0, 192, 82, 14), Navy),
        Solid(Poly("-76,0 -60,26 -20,20 30,30 62,24 78,0", 10), Stone),
    };
}

Art Sailboat(Colour hull, Colour sail) {
    const Art boat{
        Rod("0,30 0,164", Walnut, 3),
        Striped(Path("8,46 78,46 Q 60,116 8,156 Z"), White, sail, 18, 90),
        Solid(Poly("-8,46 -64,46 -8,134"), Butter),
        Painted(Taper(0, 0, 104, 164, 36, 8), hull, Row(Dot(0, 19, 6, White), 3, 30)),
    };
    return boat.Moving(Motion::Sway);
}

Art Parasol(Colour cloth) {
    // The white panel repeats the canopy's hem as far as 42,180 and its peak at 0,246, so change
    // both outlines together.
    const Art parasol{
        Rod("0,4 0,250", White),
        Solid(Symmetric("0,166 Q 22,166 42,180 Q 84,156 126,180 C 110,230 50,246 0,246"), cloth),
        Solid(Symmetric("0,166 Q 22,166 42,180 Q 34,226 0,246"), White),
    };
    return parasol.Turned(-9);
}

Art DeckChair(Colour cloth) {
    return {
        Rod("-66,6 -40,84", Wood, 7),
        Rod("-30,6 72,58", Wood, 7),
        Rod("-70,124 56,6", Wood, 7),
        Striped(Path("-74,128 Q -36,20 74,48 76,66 Q -8,60 -52,136 Z"), cloth, White, 14, -40),
    };
}

Art Sandcastle() {
    // Only the right half is written out: the notch at 88 beside the shoulder at 98 becomes a
    // battlement once mirrored. Raised by 40, the notch lies at 128 and covers the flagpole's foot
    // at 126. The flag sways about 165, midway between its corners at 178 and 152.
    const Art tower = Solid(Symmetric("28,0 23,72 28,76 28,98 12,98 12,88 0,88"), Gold);
    return {
        Line("0,126 0,176"),
        Solid(Poly("0,178 36,165 0,152", 2), Red).Moving(Motion::Sway, 0, 165),
        tower.At(0, 40),
        Solid(Box(0, 0, 90, 62, 2), Gold),
        Pair({tower.At(58, 0), Flat(Arch(57, 42, 13, 22), Clay)}),
        Solid(Arch(0, 0, 32, 42), Clay),
        Flat(Arch(0, 82, 13, 22), Clay),
    };
}

Art Bucket(Colour paint) {
    return {Rod("10,50 30,100", Gold), Rod(Disc(34, 108, 9), Gold, 3),
            Painted(Taper(0, 0, 52, 70, 58), paint, Flat(Star(0, 26, 15), White)),
            Solid(Box(0, 52, 80, 12), paint.Light())};
}

Art BeachBall() {
    const Art panels{Flat(Disc(-44, 0, 30), Red), Flat(Disc(44, 0, 30), Blue), Flat(Oval(0, 0, 8, 44), Gold)};
    // The side panels reach 44 + 30 = 74 from the centre, past the ball's radius of 40, and rely
    // on Painted to trim them. Turning comes before the lift of 40 that rests the ball on y 0.
    return Painted(Disc(0, 0, 40), White, panels).Turned(-25).At(0, 40);
}

Art Surfboard(Colour paint) {
    return Painted(Symmetric("24,0 C 50,80 42,170 0,224"), paint,
                   {Flat(Box(0, 0, 26, 230, 0), White), Flat(Box(0, 0, 10, 230, 0), Coral)})
        .Turned(7);
}

Art BeachHut(Colour paint) {
    return {
        Pair(Solid(Box(66, 0, 16, 36), Wood)),
        Striped(Poly("-86,28 86,28 86,174 0,232 -86,174", 2), White, paint, 22),
        Rod("-102,166 0,238 102,166", Coral, 15),
        Solid(Arch(0, 28, 70, 124), Butter),
        Solid(Disc(0, 114, 16), Sky),
        Dot(20, 76, 4),
        Solid(Box(0, 22, 196, 14), Wood),
        Solid(Box(0, 0, 80, 22), Wood),
    };
}

Art Gull() {
    // The grey box starts at 70 - 18 = 52, so only the wing tip, out to 74, is tinted.
    const Art wing = Painted(Path("0,0 Q 20,50 74,22 Q 34,22 14,-8 Z"), White, Flat(Box(70, 0, 36, 50, 0), Steel));
    return Art{Pair(wing), Solid(Oval(0, 0, 19, 16), White), Pair(Dot(8, 4, 3)),
               Flat(Poly("-7,-2 7,-2 0,-12", 2), Orange)}
        .Turned(8)
        .Moving(Motion::Bob);
}

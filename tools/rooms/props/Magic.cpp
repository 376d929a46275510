/*
 * Builds magical props as layered Art, from back to front. Liquids, sand and trim are drawn as
 * oversized simple shapes inside Painted, which holds them to the outline of the bottle, glass or
 * hat. Where a list is set in two columns, it still runs across each row before going down, and
 * that is the drawing order. Parts that flicker in place use their own centre as the pivot.
 */
#include "tools/rooms/props/Magic.h"

#include "tools/rooms/props/Faces.h"

// The brew reaches down to 100 and the rim covers 94 to 112, so only the froth above the rim is
// seen.
Art Cauldron() {
    const Art bubbles{Solid(Disc(-18, 140, 12), Lime), Solid(Disc(14, 156, 9), Lime), Solid(Disc(30, 132, 7), Lime)};
    return {
        bubbles.Moving(Motion::Bob),          Pair({Rod("40,24 54,6", Slate, 10), Rod(Disc(76, 70, 12), Gold, 2)}),
        Solid(Puff(0, 112, 48, 12, 9), Lime), Solid(Symmetric("0,10 C 84,10 84,76 56,100"), Slate),
        Flat(Star(0, 54, 20), Gold),          Solid(Box(0, 94, 142, 18, 9), Slate.Light(0.15)),
    };
}

Art CrystalBall() {
    return {Solid(Disc(0, 58, 40), Lilac), Flat(Star(4, 56, 20, 4, 0.36), White).Moving(Motion::Flicker, 4, 56),
            Shine("-28,62 Q -26,80 -10,86"), Solid(Symmetric("36,0 24,14 32,28"), Gold)};
}

// The brew is a plain box 80 wide that fills the bottle to 38; the bottle's outline gives it its
// round sides.
Art RoundPotion(Colour brew) {
    return {Solid(Box(0, 70, 18, 18, 3), Wood),
            Painted(Symmetric("14,0 C 44,12 36,48 10,54 10,74"), White, Flat(Box(0, 0, 80, 38, 0), brew)),
            Flat(Heart(0, 10, 20), White)};
}

Art TallPotion(Colour brew) {
    return {Solid(Disc(0, 90, 10), Gold),
            Painted(Poly("-32,0 32,0 9,56 9,84 -9,84 -9,56"), White, Flat(Box(0, 0, 80, 40, 0), brew)),
            Scatter(Dot(0, 0, 4, White), "-9,13 7,25")};
}

Art WizardHat(Colour felt) {
    const Art trim{Flat(Box(0, 16, 120, 16, 0), Gold), Scatter(Flat(Star(0, 0, 9), Butter), "-10,52 12,74")};
    return {Solid(Oval(0, 14, 70, 14), felt),
            Painted(Path("-42,18 Q 0,6 42,18 Q 24,60 24,92 52,88 Q 30,126 4,114 Q -20,84 -42,18 Z"), felt, trim)};
}

// Turning by 7 degrees lowers a bristle corner 38 from the middle by 38 * sin 7, about 4.6, so the
// broom is raised by 4 afterwards to bring it back near the floor.
Art Broom() {
    return Art{Rod("0,70 Q -6,170 6,250", Walnut, 7), Striped(Symmetric("38,0 Q 34,56 12,88"), Gold, Butter, 8),
               Solid(Box(0, 70, 40, 13), Plum)}
        .Turned(-7)
        .At(0, 4);
}

Art Lectern() {
    // Only the right page is drawn. Its inner edge lies on x = 0, so the mirrored copy meets it at
    // the spine.
    const Art page{Solid(Path("0,124 Q 30,138 62,130 58,190 Q 26,198 0,182 Z"), Cream),
                   Stack(Line("12,144 Q 28,152 46,148", Plum), 3, 14)};
    return {
        Solid(Symmetric("44,0 Q 40,16 10,22 8,60 Q 20,74 8,88 14,120"), Walnut),
        Solid(Taper(0, 118, 144, 134, 68), Red),
        Pair(page),
        Solid(Star(0, 216, 17, 4, 0.4), Butter).Moving(Motion::Flicker, 0, 216),
    };
}

// The glass is narrowest at 46, where the upper sand begins. Stack makes the two caps, at 0 and
// 82, and they cover the ends of the glass at 8 and 84.
Art Hourglass() {
    return {
        Painted(Symmetric("22,8 Q 24,32 4,46 Q 24,60 22,84"), White,
                {Flat(Dome(0, 8, 44, 20), Rose), Flat(Box(0, 46, 60, 20, 0), Rose)}),
        Pair(Rod("29,8 29,84", Gold, 1)),
        Stack(Solid(Box(0, 0, 72, 11), Walnut), 2, 82),
    };
}

Art Telescope(Colour tube) {
    // The barrel lies level with its axis on y = 0: a box 18 high starts at -9, one 52 high at
    // -26. That lets it tilt about the axis before it is raised onto the tripod. Neighbouring
    // sections overlap, leaving no gaps.
    const Art barrel{Solid(Box(-74, -9, 36, 18, 3), Gold), Solid(Box(-30, -16, 70, 32, 3), tube.Light()),
                     Solid(Box(34, -22, 80, 44, 3), tube), Solid(Box(76, -26, 16, 52, 4), Gold)};
    return {Pair(Rod("0,126 50,6", Wood, 7)), Rod("0,126 0,14", Walnut, 7), barrel.Turned(26).At(0, 150),
            Solid(Disc(0, 132, 12), Gold)};
}

Art Crystals(Colour gem) {
    // Two smaller copies lean 33 degrees each way behind the full one. All start at 6 or 8, below
    // the top of the stone at 18, which hides their feet.
    const Art shard{Solid(Poly("-11,0 11,0 17,60 0,84 -17,60", 2), gem), Shine("-6,24 -8,56")};
    return {Fan(shard.Scaled(0.72), 2, 66).At(0, 8), shard.At(0, 6), Solid(Dome(0, 0, 76, 18), Stone)};
}

Art BabyDragon(Colour scales) {
    // The motion is given to one wing before Pair mirrors it, since the pivot 20, 46 is the
    // shoulder of the right wing only.
    const Art wing = Solid(Path("18,50 Q 40,104 78,92 Q 64,80 68,64 Q 52,66 48,48 Q 36,54 22,36 Z"), Gold);
    return {
        Pair(wing.Moving(Motion::Swing, 20, 46)),
        Solid(Path("20,2 Q 66,-4 76,36 Q 50,18 24,28 Z"), scales),
        Solid(Oval(0, 34, 31, 34), scales),
        Striped(Oval(0, 30, 16, 23), Cream, Sand, 6, 90),
        Pair({Solid(Dome(22, 0, 28, 18), scales), Solid(Leaf(0, 0, 15, 32), Cream).Turned(-20).At(16, 104)}),
        Solid(Oval(0, 86, 38, 30), scales),
        Face(0, 86, 16),
    };
}

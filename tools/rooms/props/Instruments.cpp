/*
 * Builds drawings as Art values in a space where y grows upward. Entries run from back to front,
 * so a later part hides the ends of earlier ones and their order is part of the picture. Parts
 * with a motion are put in place first, then given a pivot in those final coordinates. The
 * functions share no state, and only GuitarOnStand builds on another one.
 */
#include "tools/rooms/props/Instruments.h"

Art Piano(Colour wood) {
    // Twelve dark keys 19 apart span 11 * 19 + 9 = 218, which fits the 240 of the white slab. The
    // keyboard is listed after the ledge at 78 to 102, which would otherwise cover its lower part.
    const Art keys{Solid(Box(0, 92, 240, 26, 3), White), Row(Flat(Box(0, 103, 9, 15, 1), Ink), 12, 19)};
    return {
        Solid(Box(0, 10, 250, 190), wood),
        Solid(Box(0, 26, 180, 44), wood.Dark()),
        Row(Solid(Box(0, 4, 14, 14, 4), Gold), 3, 24),
        Pair({Solid(Taper(120, 0, 16, 26, 84), wood.Light(0.15)), Solid(Box(86, 134, 46, 48), wood.Light(0.2))}),
        Solid(Box(0, 78, 276, 24), wood.Light(0.15)),
        keys,
        Pair({Solid(Poly("0,124 42,126 42,182 0,178", 2), Cream), Stack(Line("9,140 33,141", Slate, 2), 3, 13)}),
        Solid(Box(0, 194, 272, 16), wood.Light(0.15)),
    };
}

// The pegs come before the headstock, which hides their inner halves. The strings come last, so
// they cross the neck, the hole and the bridge.
Art Guitar(Colour wood) {
    return {
        Solid(Symmetric("0,0 C 62,0 58,54 34,70 C 28,80 54,124 0,124"), wood),
        Pair(Stack(Solid(Disc(17, 204, 4), White), 2, 16)),
        Solid(Box(0, 96, 17, 104, 0), Walnut),
        Solid(Taper(0, 192, 22, 28, 38), wood),
        Solid(Disc(0, 80, 16), Ink),
        Solid(Box(0, 28, 40, 10, 3), Walnut),
        Row(Line("0,36 0,196", Cream, 1.5), 2, 6),
    };
}

// The guitar sits between two pairs of rods: the legs behind it and the short prongs in front. It
// is raised by 18 so that its base rests among the prongs, which run from 16 to 34.
Art GuitarOnStand(Colour wood) {
    return {Pair(Rod("10,60 46,6", Slate, 5)), Guitar(wood).At(0, 18), Pair(Rod("24,16 26,34", Slate, 4))};
}

Art Cello() {
    return {
        Rod("0,4 0,30", Steel, 2),
        Solid(Symmetric("0,24 C 70,24 66,80 50,94 C 30,96 30,126 46,130 C 56,160 40,184 0,186"), Clay),
        Pair({Line("26,74 C 12,74 26,116 14,118"), Rod("4,254 18,254", Ink, 1)}),
        Solid(Taper(0, 112, 20, 13, 150, 2), Slate),
        Solid(Disc(0, 272, 13), Clay),
        Solid(Taper(0, 38, 8, 24, 36), Slate),
        Row(Line("0,70 0,248", Cream, 1.5), 2, 6),
    };
}

Art DrumKit(Colour shell) {
    // Drawn upright on its own origin, so that tilting it turns it about its base before it is
    // moved. The bass drum, listed later, covers the foot of both copies.
    const Art tom{Solid(Box(0, 0, 64, 40), shell), Line("-28,8 -14,32 0,8 14,32 28,8", White),
                  Stack(Solid(Box(0, -2, 70, 9), White), 2, 36)};
    // The pivot given below is 100, 174 because the cymbal is first moved to 100, 168, which puts
    // the pivot 6 above its base.
    const Art cymbal = Solid(Symmetric("44,0 Q 14,8 0,18"), Gold);
    return {
        Pair({Rod("100,30 100,170", Steel, 3), Rod("80,4 100,34 120,4", Steel, 3), Rod("36,30 56,4", Steel, 3)}),
        Pair(cymbal.Turned(10).At(100, 168).Moving(Motion::Swing, 100, 174)),
        Pair(tom.Turned(-12).At(36, 114)),
        Solid(Disc(0, 62, 60), shell),
        Solid(Disc(0, 62, 47), Cream),
        Flat(Star(0, 62, 28), shell),
    };
}

Art Harp() {
    Art strings;
    // The lower ends climb 30 a string to follow the slanted rod, while the upper ends drop by 6:
    // the first string runs from 40 to 214, the last from 160 to 190. The rods are listed after
    // the strings and hide their ends.
    for (int i = 0; i < 5; ++i)
        strings += Line(Segment({-30.0 + i * 18, 40.0 + i * 30}, {-30.0 + i * 18, 214.0 - i * 6}), Walnut, 2.5);
    return {
        strings,
        Rod("-42,20 66,190", Wood, 16),
        Rod("-52,216 C -10,254 10,170 66,196", Gold, 14),
        Rod("-52,16 -52,222", Gold, 12),
        Solid(Disc(-52, 234, 14), Gold),
        Solid(Box(-36, 0, 84, 20), Wood),
    };
}

Art Trumpet() {
    return {
        Rod(Box(-8, -26, 76, 26, 13), Gold, 4),
        Row({Rod("0,-20 0,18", Gold, 3), Solid(Box(0, 18, 13, 7, 3), White)}, 3, 16).At(-8, 0),
        Solid(Path("-80,8 -70,4 24,4 Q 56,6 74,32 74,-32 Q 56,-6 24,-4 -70,-4 -80,-8 Z"), Gold),
    };
}

Art Gramophone() {
    // The rim runs from -16,156 to 42,100, so the mouth is centred near 13,128 and tilted by
    // atan(56 / 58), about 44 degrees. Change the path and the oval must follow.
    const Art horn{Solid(Path("-30,56 C -50,90 -34,110 -16,156 42,100 C 0,96 -22,86 -16,56 Z"), Gold),
                   Art{Solid(Oval(0, 0, 44, 20), Butter), Flat(Oval(0, -4, 18, 8), Clay)}.Turned(-44).At(14, 129)};
    // The throat spans -30 to -16 at height 56. Lowered by 12 it meets the top of the box at 44,
    // hence the pivot -23, 44.
    return {Rod("44,24 60,24 60,12", Steel, 2), Solid(Box(8, 42, 74, 10), Slate),
            horn.At(0, -12).Moving(Motion::Sway, -23, 44), Solid(Box(0, 0, 94, 44), Walnut),
            Line(Box(0, 12, 62, 20), Wood)};
}

Art Metronome() {
    return {Solid(Taper(0, 0, 66, 22, 88), Wood), Solid(Taper(0, 24, 32, 10, 52, 2), Cream),
            Art{Line("0,24 0,96"), Solid(Box(0, 66, 14, 12, 2), Gold)}.Moving(Motion::Swing, 0, 24)};
}

Art Microphone() {
    return {Rod("0,10 0,150", Steel, 4), Solid(Dome(0, 0, 70, 18), Slate),
            Rod("-26,186 C -26,140 26,140 26,186", Steel, 3),
            Striped(Box(0, 164, 34, 58, 17), Stone.Light(), Slate, 5, 90)};
}

Art Amplifier(Colour shell) {
    return {Pair(Solid(Box(40, 0, 18, 12), Slate)),
            Solid(Box(0, 6, 116, 104, 12), shell),
            Row(Solid(Disc(0, 94, 5), White), 4, 22),
            Solid(Box(0, 16, 94, 64), Sand),
            Solid(Disc(0, 48, 25), Slate),
            Dot(0, 48, 9)};
}

// Drawn around its centre. The two highlights are half a turn apart, which a mirrored Pair could
// not give.
Art Record(Colour label) {
    return {Solid(Disc(0, 0, 42), Slate.Dark(0.4)), Line("-30,6 Q -26,26 -6,30", Steel),
            Line("30,-6 Q 26,-26 6,-30", Steel), Solid(Disc(0, 0, 15), label), Dot(0, 0, 3)};
}

// Each note head is 16 to either side, so centres at -27 and 18 put the right edges at -11 and 34,
// flush with the stems.
Art Notes(Colour paint) {
    return Art{Solid(Path("-20,0 -20,62 34,74 34,12 25,12 25,54 -11,46 -11,0 Z"), paint),
               Scatter(Solid(Oval(0, 0, 16, 12), paint), "-27,0 18,12")}
        .Moving(Motion::Bob);
}

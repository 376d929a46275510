/*
 * Draws kitchen props, painting from back to front. Most stand on their origin, while the pan and
 * the utensils are drawn downwards from it with negative heights. Where one part meets another
 * they overlap by a few units, and the part listed later hides the seam.
 */
#include "tools/rooms/props/Cookware.h"

#include "tools/rooms/props/Weather.h"

Art Fridge(Colour paint) {
    // The line at 190 divides the two doors, with a handle on either side of it. The note is
    // turned about its own foot before it is moved into place.
    return {
        Pair(Solid(Box(46, 0, 20, 16), Slate)),
        Solid(Box(0, 8, 146, 278, 30), paint),
        Line("-73,190 73,190", Ink, 4),
        Rod("-52,210 -52,246", White),
        Rod("-52,112 -52,168", White),
        Art{Solid(Box(0, 0, 44, 52, 2), White), Flat(Heart(0, 10, 28), Rose), Solid(Disc(0, 52, 6), Red)}.Turned(-7).At(
            14, 104),
        Solid(Star(22, 236, 17), Gold),
    };
}

Art Stove(Colour paint) {
    // The hob plates run from 144 to 156 and are painted before the body, whose top at 148 hides
    // their lower part.
    return {
        Pair({Solid(Box(52, 0, 18, 16), Slate), Solid(Box(36, 144, 50, 12, 4), Slate)}),
        Solid(Box(0, 8, 146, 140, 12), paint),
        Line("-73,114 73,114"),
        Row(Solid(Disc(0, 131, 7), White), 4, 32),
        Solid(Box(0, 24, 108, 62, 12), Ink.Light(0.2)),
        Flat(Box(0, 32, 92, 46, 8), Gold),
        Flat(Dome(0, 36, 56, 26), Clay),
        Rod("-42,99 42,99", White, 3),
    };
}

Art Stockpot(Colour enamel) {
    // Steam is first, so the lid and its knob stand before it.
    return {
        Steam().At(0, 86),
        Pair(Rod("40,40 54,42", Slate)),
        Painted(Box(0, 0, 86, 54, 12), enamel, Row(Dot(0, 26, 6, White), 3, 25)),
        Solid(Disc(0, 72, 7), Slate),
        Solid(Dome(0, 52, 94, 16), enamel.Light(0.2)),
    };
}

Art Toaster(Colour paint) {
    const Art toast{Solid(Symmetric("22,40 22,68 C 36,80 20,92 0,90"), Wood), Flat(Box(0, 50, 30, 32, 8), Cream)};
    // Only the toast is set moving. The body, painted over it, reaches 58 and the toast starts at
    // 40, so 18 units stay in hand as it bobs.
    return {toast.Moving(Motion::Bob), Solid(Box(46, 30, 18, 10), Slate), Solid(Box(0, 4, 86, 54, 18), paint),
            Solid(Disc(0, 28, 8), White), Solid(Box(0, 0, 92, 10), Slate)};
}

Art Mixer(Colour paint) {
    // The upturned dome is the bowl: it hangs 40 down from 52, which sets it on the base at 12.
    // The whisk ends at 44, inside it.
    return {
        Rod("14,80 14,44", Steel, 4),          Solid(Path("-46,0 48,0 48,12 -20,14 -20,76 -44,76 Z"), paint),
        Solid(Box(-2, 70, 96, 36, 18), paint), Solid(Disc(-26, 88, 7), White),
        Solid(Dome(18, 52, 64, -40), Steel),
    };
}

Art FryingPan(Colour metal) {
    return {Rod("0,0 0,-50", Walnut, 9), Solid(Disc(0, -82, 39), metal), Line(Disc(0, -82, 28), metal.Dark()),
            Dot(0, -3, 3)};
}

Art Utensils(Colour grip) {
    // Row puts the handles at -40, 0 and 40, and the heads repeat those numbers. The rail comes
    // last to cover the handles' upper ends.
    return {
        Row(Rod("0,0 0,-56", grip, 4), 3, 40),   Solid(Oval(-40, -72, 14, 19), Wood),
        Solid(Taper(0, -92, 32, 24, 38), Steel), Row(Line("0,-64 0,-82"), 2, 10),
        Solid(Drop(40, -94, 30, 48), White),     Line("40,-54 40,-92"),
        Solid(Box(0, -6, 124, 14), Wood),
    };
}

Art Plates(Colour glaze) {
    // Plates of radius 32, 34 apart, span -66 to 66, just within the 136 wide rack.
    return {Row({Solid(Disc(0, 34, 32), White), Line(Disc(0, 34, 23), glaze, 5), Dot(0, 34, 7, glaze)}, 3, 34),
            Solid(Box(0, 0, 136, 14), Wood)};
}

Art Cheese() {
    // Both pieces share the edge from -42,34 to 42,40; change it in both.
    return {
        Solid(Poly("-42,34 42,40 18,62"), Butter),
        Painted(Poly("-42,0 42,0 42,40 -42,34"), Gold,
                {Dot(-20, 14, 7, Orange), Dot(6, 26, 5, Orange), Dot(24, 12, 6, Orange)}),
    };
}

Art Tap() {
    return {Pair(Solid(Box(26, 0, 16, 18, 5), Steel)), Rod("0,4 0,48 C 0,76 38,76 38,48", Steel, 8),
            Solid(Box(0, 0, 76, 8), Steel)};
}

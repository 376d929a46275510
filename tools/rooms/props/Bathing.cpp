/*
 * Draws bathroom props from flat shapes, with a part listed later painted over those before it.
 * That order does much of the work: rims, lids and cups come late to hide the raw ends of what is
 * behind them. Colours come from the caller where a room may want its own, and the rest is fixed.
 */
#include "tools/rooms/props/Bathing.h"

// The rim comes last and spans 102 to 122, so it hides the tub's upper edge at 110 and the lower
// half of the foam centred on 122.
Art Bathtub(Colour enamel) {
    return {
        Solid(Puff(-6, 122, 100, 20, 13), White),
        Pair(Solid(Path("70,30 100,30 Q 96,12 110,0 84,0 Q 72,10 70,30 Z"), Gold)),
        Solid(Symmetric("70,18 C 120,18 128,60 130,110"), enamel),
        Shine("-108,84 Q -104,50 -80,40"),
        Solid(Box(0, 102, 286, 20, 10), White),
    };
}

Art Shower() {
    // Three strokes fanned 34 degrees apart; they begin 30 below the fan's centre, which puts them
    // clear of the shower head.
    const Art spray = Fan(Line("0,-30 0,-48", Blue, 5), 3, 34);
    return {Rod("0,0 0,230 C 0,284 76,284 76,240", Gold, 7), spray.At(76, 232).Moving(Motion::Bob),
            Solid(Dome(76, 218, 72, 28), Gold), Solid(Star(0, 70, 19, 4, 0.5), White)};
}

Art Washbasin() {
    return {
        Rod("0,140 0,176 C 0,196 26,196 26,178", Gold, 6),
        Pair(Solid(Box(-28, 146, 16, 16), Gold)),
        Solid(Symmetric("36,0 Q 16,20 20,100"), White),
        Solid(Dome(0, 140, 136, -54), White),
        Solid(Box(0, 132, 154, 17, 8), White),
    };
}

// Seat and cistern lid overlap what they cover by a few units, so no gap shows: the cistern ends
// at 172 and its lid starts at 166.
Art Toilet(Colour seat) {
    return {
        Solid(Box(40, 76, 56, 96, 10), White), Solid(Box(40, 166, 68, 15), seat),
        Line("24,148 40,148", Gold, 6),        Solid(Path("-36,0 54,0 Q 44,40 66,80 -72,80 Q -68,40 -28,34 Z"), White),
        Solid(Box(-28, 78, 96, 15, 7), seat),
    };
}

Art WashingMachine(Colour paint) {
    // Drawn about the origin and set spinning before it is moved to 72, the centre of the door.
    const Art drum{Solid(Disc(0, 0, 38), Sky), Flat(Oval(-8, -14, 20, 13), Coral), Flat(Oval(12, 12, 15, 11), Butter),
                   Dot(-16, 16, 6, White)};
    return {
        Pair(Solid(Box(50, 0, 20, 14), Slate)),
        Solid(Box(0, 8, 146, 164, 16), paint),
        Line("-73,134 73,134"),
        Row(Solid(Disc(38, 153, 8), White), 2, 26),
        Solid(Box(-34, 145, 46, 15, 4), White),
        Solid(Disc(0, 72, 51), White),
        drum.Moving(Motion::Spin).At(0, 72),
    };
}

Art TowelRail(Colour towel) {
    // The stripes are 90 wide on a towel of 84, so they run off both edges and Painted trims them.
    return {Rod("-60,0 60,0", Gold),
            Painted(Box(0, -108, 84, 118, 8), towel, Stack(Flat(Box(0, -92, 90, 7, 0), White), 2, 14)),
            Solid(Box(-6, -52, 72, 62, 8), towel.Light())};
}

Art FoldedTowels(Colour first, Colour second) {
    const auto towel = [](Colour cloth) {
        return Art{Solid(Box(0, 0, 96, 24, 12), cloth), Line("-46,12 22,12", cloth.Dark())};
    };
    // Steps of 24, the thickness of one towel.
    return {towel(first), towel(White).At(4, 24), towel(second).At(-3, 48)};
}

Art SoapBottle(Colour soap) {
    return {Rod("0,56 0,82 -20,78", White, 4), Solid(Box(0, 54, 22, 12, 3), Gold), Solid(Box(0, 0, 46, 58, 14), soap),
            Flat(Drop(0, 14, 22, 30), White)};
}

Art Toothbrushes(Colour cup) {
    const auto brush = [](Colour grip) { return Art{Solid(Box(8, 62, 13, 22, 2), White), Rod("0,10 0,82", grip, 4)}; };
    // The second brush is turned and then mirrored, so it leans the other way. The cup is painted
    // last and hides the grips up to 46.
    return {brush(Coral).Turned(-10), brush(Blue).Turned(-10).Flipped(),
            Striped(Taper(0, 0, 40, 52, 46), cup, White, 8, 90)};
}

Art Bubbles() {
    const Art bubble{Solid(Disc(0, 0, 26), Sky.Light(0.5)), Line("-16,4 Q -14,14 -4,16", White, 5)};
    // Scaling before moving keeps the offsets in full units. The motion is put on the group, so
    // the three bob together.
    return Art{bubble, bubble.Scaled(0.65).At(32, 24), bubble.Scaled(0.45).At(16, 48)}.Moving(Motion::Bob);
}

Art BathroomScales(Colour paint) {
    return {Rod("0,14 0,70", Steel, 9), Solid(Box(0, 0, 96, 20, 9), paint), Solid(Disc(0, 92, 32), paint),
            Solid(Disc(0, 92, 22), White), Line("0,88 9,106", Red, 4)};
}

/*
 * Draws props for a café, listing parts from back to front. Small repeated parts, such as keys,
 * taps and menu lines, are drawn once and multiplied by Row, which spreads copies evenly about the
 * first, or Stack, which climbs from it. Cups and jugs are drawn with their contents behind them,
 * so only what rises above the edge shows.
 */
#include "tools/rooms/props/Coffee.h"

Art EspressoMachine(Colour paint) {
    const Art tap{Solid(Box(0, 58, 30, 16, 4), Steel), Solid(Taper(0, 14, 20, 30, 24), White)};
    // The cups on top start at 114, two below the body's top at 116, and are painted before it, so
    // they seem to stand on it. Those under the taps start at 14 and the tray covers their feet.
    return {
        Row(Solid(Taper(0, 114, 30, 20, 20), White), 3, 38),
        Rod("66,84 88,74 88,34", Steel, 3),
        Solid(Box(0, 4, 124, 80), Slate),
        Row(tap, 2, 54),
        Solid(Box(0, 70, 144, 46, 14), paint),
        Row(Solid(Disc(0, 93, 10), Cream), 3, 40),
        Solid(Box(0, 0, 144, 15), paint),
    };
}

Art Grinder() {
    // A negative height turns the dome over: the hopper hangs from 80 down to 52, and the lid from
    // 46 to 56 hides its tip.
    return {
        Rod("0,70 0,94 34,94", Steel, 3), Solid(Oval(36, 104, 8, 10), Walnut), Solid(Dome(0, 80, 58, -28), Gold),
        Solid(Box(0, 0, 62, 50), Walnut), Solid(Box(0, 10, 40, 24, 3), Wood),  Dot(0, 22, 4),
        Solid(Box(0, 46, 74, 10), Wood),
    };
}

Art Till(Colour paint) {
    // A row of four keys stacked twice gives eight, at heights 38 and 56.
    return {
        Solid(Box(10, 66, 12, 24, 0), Slate),
        Solid(Box(10, 84, 54, 26), Cream),
        Row(Dot(10, 97, 4, Pine), 3, 13),
        Solid(Taper(0, 20, 100, 74, 54, 10), paint),
        Stack(Row(Dot(0, 38, 5, White), 4, 17), 2, 18),
        Solid(Box(0, 0, 112, 24), Wood),
        Dot(0, 12, 4),
    };
}

Art MenuBoard() {
    // The lines climb from -28 in steps of 28 to 28, so they stay centred on the board.
    return {
        Line("-44,56 0,86 44,56"),
        Solid(Box(0, -60, 170, 120, 10), Wood),
        Solid(Box(0, -49, 148, 98), Slate.Dark()),
        Stack({Line("-8,-28 34,-28", White, 4), Dot(52, -28, 5, Butter)}, 3, 28),
        Line("-62,6 Q -62,-24 -46,-24 Q -30,-24 -30,6 Z", Pink, 4),
        Row(Line("-46,16 Q -52,24 -46,32", White), 2, 12),
    };
}

Art Cupcake(Colour icing) {
    // The lower icing is last, from 28 to 52, and hides both the top of the case at 32 and the
    // foot of the dome at 46.
    return {
        Solid(Disc(0, 76, 8), Red),
        Solid(Dome(0, 46, 44, 25), icing),
        Striped(Taper(0, 0, 38, 54, 32, 4), Gold, Butter, 6),
        Solid(Box(0, 28, 66, 24, 12), icing),
    };
}

Art Croissant() {
    return {
        Pair({Solid(Leaf(0, 0, 24, 40), Wood).Turned(-140).At(26, 34),
              Solid(Oval(0, 0, 15, 20), Gold).Turned(-24).At(22, 29)}),
        Solid(Oval(0, 33, 17, 24), Gold),
        Solid(Taper(0, 0, 84, 116, 9, 4), White),
    };
}

Art Milkshake(Colour flavour) {
    return {
        Rod("8,80 16,118 30,124", Red, 3),
        Solid(Puff(0, 84, 20, 14, 7), White),
        Solid(Symmetric("20,0 Q 4,8 6,18 Q 22,30 27,80"), flavour),
        Shine("-15,68 -10,42"),
    };
}

Art BeanSack() {
    // The bean is drawn about the origin, turned, then moved to 42, so it tilts in place.
    return {
        Solid(Puff(0, 100, 36, 12, 9), Walnut),
        Solid(Symmetric("46,0 C 64,8 54,64 42,88"), Sand),
        Solid(Box(0, 80, 102, 20, 10), Sand.Light()),
        Art{Flat(Oval(0, 0, 16, 22), Walnut), Line("0,20 C 8,6 -8,-6 0,-20", Sand)}.Turned(-25).At(0, 42),
    };
}

/*
 * Builds lamps and flames as layered Art, listed from back to front so that shades, lids and
 * dishes cover the joints behind them. Standing pieces rise from y = 0, while Pendant hangs
 * downward from it. Candle and Lantern both shrink a shared Flame to fit.
 */
#include "tools/rooms/props/Lights.h"

#include "tools/rooms/props/Weather.h"

Art FloorLamp(Colour shade) {
    return {
        Rod("0,10 0,200", Walnut),
        Solid(Dome(0, 0, 72, 20), Walnut),
        Line("24,190 24,160"),
        Solid(Disc(24, 156, 5), Gold),
        Striped(Taper(0, 188, 108, 62, 78), shade, shade.Light(), 11),
    };
}

Art TableLamp(Colour base, Colour shade) {
    return {Solid(Symmetric("16,0 C 38,16 24,38 6,46 6,64"), base), Solid(Taper(0, 58, 84, 46, 54), shade),
            Line("-32,68 32,68", White, 4)};
}

// The lamp is drawn around the end of the cord and then lowered by its length: with a cord of 100
// the shade's rim is at -150. Moving takes no pivot here, as the cord starts at the origin.
Art Pendant(Colour shade, double cord) {
    const Art lamp{Solid(Disc(0, -52, 16), Butter), Solid(Box(0, -10, 20, 18), Gold),
                   Solid(Dome(0, -50, 104, 48), shade), Shine("-34,-34 Q -28,-18 -14,-14")};
    return Art{Line(Segment({0, 0}, {0, -cord}), Ink, 4), lamp.At(0, -cord)}.Moving(Motion::Sway);
}

Art Candle(Colour wax) {
    return {
        Flame().Scaled(0.3).At(0, 66),
        Rod(Disc(30, 18, 9), Gold, 2),
        Solid(Box(0, 8, 24, 56, 4), wax),
        Solid(Taper(0, 0, 40, 60, 13), Gold),
    };
}

// The flame follows the glass so that it shows in front. The lid and base come last and cover the
// glass's ends at 74 and 10.
Art Lantern(Colour metal) {
    return {
        Rod(Disc(0, 100, 15), metal, 2), Solid(Box(0, 10, 50, 64, 14), Butter.Light()),
        Flame().Scaled(0.38).At(0, 20),  Solid(Taper(0, 70, 60, 26, 24), metal),
        Solid(Box(0, 0, 62, 16), metal),
    };
}

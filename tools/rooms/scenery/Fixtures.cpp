/*
 * Builds the fittings of a room from simple shapes, listed back to front so that a later part
 * covers the edges of an earlier one. Sizes come from the caller and y grows upwards. The day and
 * night windows only prepare a sky and leave the pane, hills and bars to Window.
 */
#include "tools/rooms/scenery/Fixtures.h"

#include "tools/rooms/props/Weather.h"

// `inTheSky` is moved up to 0.7 of the height, so callers place things relative to that point. The
// hills reach past the pane: the left one spans -0.85 to 0.25 of the width.
Art Window(double width, double height, Colour sky, Colour hills, const Art& inTheSky) {
    const Art view{
        inTheSky.At(0, height * 0.7),
        Flat(Dome(-width * 0.3, 0, width * 1.1, height * 0.36), hills.Light()),
        Flat(Dome(width * 0.35, 0, width * 1.1, height * 0.28), hills),
    };
    return {
        Solid(Box(0, -14, width + 26, height + 13, 12), White),
        Painted(Box(0, 0, width, height - 14), sky, view),
        Rod(Segment({0, 0}, {0, height - 16}), White, 4),
        Rod(Segment({2 - width / 2, height * 0.46}, {width / 2 - 2, height * 0.46}), White, 4),
        Solid(Box(0, -18, width + 54, 18, 8), White),
    };
}

Art DayWindow(double width, double height) {
    const Art cloud{Flat(Puff(0, 0, 26, 10, 6), White)};
    return Window(width, height, Sky, Lime, {cloud.At(-width * 0.24, 6), cloud.Scaled(0.7).At(width * 0.26, -14)});
}

Art NightWindow(double width, double height) {
    const Art stars = Scatter(Flat(Star(0, 0, 7), Butter), "-30,22 -62,-6 -24,-26 22,-30");
    return Window(width, height, Navy, Plum, {stars, Flat(Crescent(), Butter).Scaled(0.5).At(width * 0.26, 4)});
}

Art Curtains(double width, double height, Colour cloth) {
    // Drawn for a height of 220 and scaled evenly, so taller curtains get wider too.
    const Art drape{
        Solid(
            Path(
                "-52,0 22,0 Q 14,-90 20,-130 Q 30,-170 26,-206 Q 4,-216 -20,-206 Q -16,-160 -4,-132 Q -50,-90 -52,0 Z"),
            cloth),
        Line("-26,-14 Q -22,-70 2,-116", cloth.Dark()),
        Line("0,-14 4,-80", cloth.Dark()),
        Solid(Box(8, -138, 36, 12), Gold),
    };
    const double reach = width / 2 + 48;
    const Art hanging{
        Rod(Segment({-reach, 0}, {reach, 0}), Walnut),
        Pair({drape.Scaled(height / 220).At(width / 2 + 8, 8), Solid(Disc(reach, 0, 10), Gold)}),
    };
    return hanging.At(0, height + 8);
}

Art Shelf(double width, Colour wood) {
    return {
        Pair(Solid(Poly("-8,-10 8,-10 8,-30 0,-42 -8,-30"), wood.Dark()).At(width / 2 - 30, 0)),
        Solid(Box(0, -15, width, 15), wood),
    };
}

Art Counter(int doors, Colour paint, Colour top) {
    // Doors are 92 wide and 108 apart: two of them span 200 on a body of 224.
    const Art door{Solid(Box(0, 22, 92, 72), paint.Light(0.2)), Solid(Box(0, 102, 92, 22), paint.Light(0.2)),
                   Line("-12,113 12,113"), Solid(Disc(0, 78, 6), Gold)};
    return {
        Solid(Box(0, 0, doors * 110 - 14, 20), paint.Dark()),
        Solid(Box(0, 12, doors * 110 + 4, 124), paint),
        Row(door, doors, 108),
        Solid(Box(0, 132, doors * 110 + 22, 18), top),
    };
}

Art Rug(double radius, Colour wool, Colour border) {
    // The wool is 8 less deep than this, so the radius must exceed 28, which gives only 7.84.
    const double depth = radius * 0.28;
    return {
        Flat(Puff(0, 0, radius, depth, 34), border),
        Flat(Oval(0, 0, radius - 14, depth - 8), wool),
        Line(Oval(0, 0, radius * 0.76, depth * 0.68), border, 5),
        Flat(Oval(0, 0, radius * 0.5, depth * 0.42), wool.Light(0.3)),
    };
}

// `colours` needs at least one entry once the width reaches 52, as its size is the divisor that
// repeats them.
Art Bunting(double width, double sag, std::initializer_list<Colour> colours) {
    const int count = static_cast<int>(width / 52);
    Shape string{{-width / 2, 0}, {}, false};
    // A quadratic curve sinks half as far as its control point, hence twice the sag.
    string.BendTo({0, -2 * sag}, {width / 2, 0});
    Art bunting = Line(string);
    for (int i = 0; i < count; ++i) {
        const double along = (2 * i + 1.0) / count - 1;
        const Art flag = Solid(Poly("-18,0 18,0 0,-38", 3), std::data(colours)[i % colours.size()]);
        // The height follows the string's own parabola, -sag in the middle and 0 at the ends. 220
        // is close to the 229 that turns its slope, 4 * along * sag / width, into degrees.
        bunting += flag.Turned(along * sag / width * 220).At(along * width / 2, sag * (along * along - 1));
    }
    return bunting;
}

Art Hearth(Colour brick) {
    const Art bricks =
        Scatter(Flat(Box(0, 0, 30, 14, 3), brick.Light()), "-88,40 -84,96 -70,146 -10,152 56,144 86,104 88,50");
    return {
        Painted(Box(0, 0, 226, 184), brick, bricks),
        Solid(Arch(0, 10, 136, 126), Stone.Dark(0.45)),
        Solid(Box(0, -6, 252, 22), Stone),
        Solid(Box(0, 178, 262, 22), Walnut),
    };
}

/*
 * Draws props for a campsite, from back to front, with the parts that must hide a join painted
 * last. Half-shapes go through Pair or Symmetric, which mirror them about x 0, so such art has to
 * be drawn around the middle before it is moved. The canoe is the one set moving here, paddle and
 * all.
 */
#include "tools/rooms/props/Camping.h"

#include "tools/rooms/props/Faces.h"
#include "tools/rooms/props/Weather.h"

Art Tent(Colour canvas) {
    // The side panel goes first and the front triangle over it. The front's peak at 184 also
    // covers the foot of the flagpole, which starts at 180.
    return {
        Line("-60,180 -60,216"),
        Solid(Poly("-60,218 -22,206 -60,194", 2), Red),
        Striped(Poly("-60,180 70,172 144,8 20,0"), canvas, canvas.Light(0.2), 26, 24),
        Solid(Poly("-144,0 26,0 -60,184"), canvas.Light(0.3)),
        Solid(Path("-102,0 -18,0 Q -50,60 -60,128 Q -70,60 -102,0 Z"), Butter),
    };
}

Art Caravan(Colour paint) {
    const Art pane{Solid(Box(0, 0, 84, 54, 14), Butter), Line("0,0 0,54")};
    // The coloured band is a plain box 300 wide, more than the body, and Painted cuts it to the
    // rounded outline. The step bar and the roof box are listed first so that the body covers
    // their inner edges.
    return {
        Rod("110,40 138,40 138,6", Slate, 5),
        Solid(Box(-20, 180, 60, 18), Steel),
        Painted(Path("-120,28 106,28 C 130,80 116,186 30,186 -60,186 C -146,186 -150,80 -120,28 Z"), Cream,
                Flat(Box(0, 20, 300, 68, 0), paint)),
        pane.At(-64, 102),
        Solid(Arch(44, 28, 62, 128), Coral),
        Solid(Disc(44, 120, 15), Butter),
        Dot(62, 82, 4),
        Solid(Disc(-56, 30, 30), Slate),
        Solid(Disc(-56, 30, 13), White),
    };
}

// The stones sit 34 apart, from -68 to 68, and come last so that they stand before the fire.
Art Campfire() { return {LogFire().Scaled(1.3).At(0, 8), Row(Solid(Oval(0, 13, 19, 13), Stone), 5, 34)}; }

Art FallenLog() {
    // The cut end is as tall as the log, 27 either way from 27, and reaches x 101, just past the
    // log's end at 100.
    return {Solid(Box(0, 0, 200, 54, 24), Walnut),
            Scatter(Line("-20,0 20,0", Walnut.Dark(0.35)), "-54,36 -10,18 26,38"), Solid(Oval(80, 27, 21, 27), Sand),
            Line(Oval(80, 27, 9, 13), Wood)};
}

Art Backpack(Colour cloth) {
    return {
        Pair(Solid(Box(42, 10, 22, 46, 9), cloth.Dark())), Solid(Box(0, 0, 80, 98, 20), cloth),
        Solid(Box(0, 12, 50, 32, 8), cloth.Light()),       Solid(Box(0, 60, 84, 38, 14), cloth.Dark(0.12)),
        Pair(Solid(Box(20, 52, 10, 20, 2), Gold)),         Striped(Box(0, 96, 104, 28, 14), Mint, Pine, 14),
    };
}

Art Canoe(Colour paint) {
    return Art{Rod("-6,20 44,78", Wood, 4), Painted(Symmetric("60,0 Q 118,4 112,60 Q 84,32 0,34"), paint,
                                                    Row(Flat(Star(0, 17, 9, 2, 0.9), Cream), 5, 30))}
        .Moving(Motion::Sway);
}

Art Bear() {
    // Ears and arms come before the head, which hides where they join. Half a smile starts on the
    // middle line at 118; Pair supplies the other half, and the nose covers the point where they
    // meet.
    return {
        Pair({Solid(Disc(36, 158, 17), Walnut), Dot(37, 159, 8, Sand)}),
        Solid(Oval(0, 56, 54, 56), Walnut),
        Flat(Oval(0, 46, 30, 32), Sand),
        Pair({Solid(Oval(44, 19, 22, 19), Walnut), Dot(44, 18, 9, Sand), Rod("44,88 Q 50,66 30,60", Walnut, 18)}),
        Solid(Oval(0, 128, 48, 39), Walnut),
        Flat(Oval(0, 116, 20, 15), Sand),
        Pair({Eye(21, 134), Line("0,118 Q 2,106 10,112", Ink, 2.5)}),
        Flat(Oval(0, 122, 8, 6), Ink),
    };
}

Art Signpost() {
    const auto arrow = [](Colour paint) {
        return Art{Solid(Poly("-40,0 34,0 54,16 34,32 -40,32"), paint), Line("-24,16 24,16", Cream, 5)};
    };
    // Flipped makes the second arrow point left. Each is 32 high, so 58 and 100 leave about 10
    // between them.
    return {Rod("0,6 0,140", Walnut, 10), arrow(Coral).Turned(5).At(0, 100), arrow(Teal).Turned(4).Flipped().At(0, 58)};
}

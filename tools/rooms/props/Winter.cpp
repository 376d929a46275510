/*
 * Builds winter scenes and figures as layered Art, where a later entry covers an earlier one.
 * Snow, scarves and hats are therefore listed after what they lie on, and chimneys and limbs
 * before the body that hides their ends. Parts that need mirroring or turning are assembled around
 * 0,0 and then moved into place. Faces.h supplies the eyes, and FestiveTree decorates the FirTree
 * from Plants.h.
 */
#include "tools/rooms/props/Winter.h"

#include "tools/rooms/props/Faces.h"
#include "tools/rooms/props/Plants.h"

Art Cabin() {
    // The pane is drawn from the middle of its lower edge, so one offset places the glass and both
    // bars before Pair mirrors it.
    const Art pane{Solid(Box(0, 0, 52, 52), Butter), Line("0,0 0,52"), Line("-26,26 26,26")};
    return {
        Solid(Box(76, 190, 38, 66, 2), Clay),
        Solid(Box(76, 250, 52, 18, 9), White),
        Striped(Poly("-118,0 118,0 118,144 0,240 -118,144", 2), Walnut.Light(0.1), Wood, 20, 90),
        Solid(Symmetric("0,222 Q 24,190 44,190 Q 62,160 84,158 Q 104,126 128,126 C 148,128 146,150 134,160 14,256 Q "
                        "8,262 0,262"),
              White),
        Solid(Arch(0, 0, 62, 108), Red),
        Rod(Disc(0, 72, 13), Green, 4),
        Pair(pane.At(74, 50)),
        Solid(Disc(0, 164, 19), Butter),
    };
}

Art Snowman(Colour scarf) {
    // The hanging end of the scarf reaches up to 100 and the wrap, from 90 to 107, covers its top.
    // The hat's brim likewise follows the crown, to hide its lower edge at 162. The hat band is 60
    // wide on a crown of 52, and Painted trims the excess.
    return {
        Pair({Rod("36,88 82,120", Walnut, 2), Rod("66,110 68,130", Walnut, 1)}),
        Solid(Oval(0, 52, 56, 52), White),
        Stack(Dot(0, 36, 5), 2, 24),
        Solid(Disc(0, 130, 39), White),
        Striped(Box(22, 54, 20, 46, 3), scarf, White, 9, 90),
        Solid(Box(0, 90, 76, 17, 8), scarf),
        Pair({Eye(15, 138), Dot(24, 124, 6, Pink)}),
        Solid(Poly("-2,132 26,124 -2,120", 2), Orange),
        Painted(Box(0, 162, 52, 44, 4), Slate, Flat(Box(0, 168, 60, 10, 0), scarf)),
        Solid(Box(0, 157, 82, 11), Slate),
    };
}

Art Sledge(Colour paint) {
    return {Pair(Rod("42,8 38,44", Wood)), Rod("-84,7 60,7 C 104,7 104,58 76,52", paint, 7),
            Solid(Box(-6, 40, 144, 16), Wood)};
}

Art Penguin(Colour hat) {
    // A leaf points up from its origin, so the turn of -142 degrees makes the flipper hang
    // outwards. Its root goes to 28,62, where the navy body, listed later, covers it.
    const Art penguin{
        Pair({Solid(Dome(15, 0, 28, 11), Orange), Solid(Leaf(0, 0, 20, 46), Navy).Turned(-142).At(28, 62)}),
        Solid(Symmetric("0,6 C 54,4 42,100 0,100"), Navy),
        Flat(Symmetric("0,11 C 34,12 30,50 26,70 C 22,86 6,86 0,74"), White),
        Pair({Eye(13, 68), Dot(20, 56, 5, Pink)}),
        Flat(Poly("-8,63 8,63 0,51", 2), Orange),
        Solid(Disc(0, 118, 8), White),
        Solid(Dome(0, 88, 50, 25), hat),
    };
    return penguin.Moving(Motion::Sway);
}

Art Igloo() {
    const Art blocks =
        Scatter(Flat(Box(0, 0, 40, 22, 5), Sky.Light(0.3)), "-72,8 -54,38 -6,70 42,68 70,38 74,8 -52,68");
    // Both arches share x 8 and y 0, so the white one shows as a rim (86 - 52) / 2 = 17 wide at
    // the sides and 74 - 54 = 20 at the top.
    return {Painted(Dome(0, 0, 210, 116), White, blocks), Solid(Arch(8, 0, 86, 74), White),
            Solid(Arch(8, 0, 52, 54), Navy)};
}

Art Reindeer() {
    const Art antler{Rod("12,24 Q 34,40 32,74", Sand, 4), Rod("28,44 50,54", Sand, 4), Rod("30,52 14,64", Sand, 4)};
    // The head is built around its own centre so that Pair mirrors antlers, ears and eyes across
    // the face. Only then is it moved to -42,130; mirroring after the move would put the second
    // half on the far side of the body.
    const Art head{Pair({antler, Solid(Leaf(0, 0, 18, 32), Wood).Turned(-72).At(22, 10)}),
                   Solid(Oval(0, 0, 29, 30), Wood), Flat(Oval(0, -14, 17, 13), Cream), Pair(Eye(13, 4)),
                   Dot(0, -10, 6)};
    return {
        Solid(Leaf(0, 0, 18, 30), White).Turned(-44).At(48, 88),
        Scatter(Rod("0,6 0,60", Wood.Dark(0.12), 9), "-38,0 -16,0 22,0 42,0"),
        Solid(Box(0, 48, 116, 56, 27), Wood),
        Scatter(Dot(0, 0, 4.5, Cream), "10,88 28,80 38,90"),
        Solid(Box(-42, 92, 50, 16, 8), Red),
        head.At(-42, 130),
    };
}

Art StreetLamp() {
    return {
        Rod("0,20 0,200", Pine, 7),
        Solid(Symmetric("24,0 20,14 10,20 8,48"), Pine),
        Solid(Taper(0, 198, 30, 52, 50, 3), Butter),
        Line("0,200 0,246"),
        Solid(Symmetric("36,246 Q 14,254 0,280"), Pine),
        Pair(Solid(Poly("0,170 22,182 22,156", 3), Red)),
    };
}

Art FestiveTree() {
    // The tree comes first so that the baubles show on it. The star swings about 0,250, its own
    // centre, and so stays on the treetop.
    return {
        FirTree(Pine),
        Scatter(Solid(Disc(0, 0, 8), Red), "-44,68 18,136 -8,194"),
        Scatter(Solid(Disc(0, 0, 8), Butter), "42,70 -28,134 0,84"),
        Solid(Star(0, 250, 24), Gold).Moving(Motion::Swing, 0, 250),
    };
}

Art Snowflake() {
    // The arms are drawn twice, Ink at 13 and then White at 6, which leaves an ink edge of (13 -
    // 6) / 2 = 3.5 on either side. The whole ink layer must come first, since edging the arms one
    // by one would draw ink across the white where they meet. Six copies at 60 degrees complete
    // the circle.
    const auto arms = [](Colour paint, double width) {
        return Fan({Line("0,0 0,44", paint, width), Line("-12,36 0,25 12,36", paint, width)}, 6, 60);
    };
    return Art{arms(Ink, 13), arms(White, 6), Dot(0, 0, 10, White)}.Moving(Motion::Spin);
}

Art Skis(Colour paint) {
    // Each ski runs from -70 to 96 around 0,0, so two copies 32 degrees apart cross at that point.
    // Raising the result by 70 brings the tails down to about y 0.
    return Fan(Painted(Symmetric("9,-70 9,70 Q 9,86 0,96"), paint, Flat(Box(0, 36, 30, 14, 0), White)), 2, 32)
        .At(0, 70);
}

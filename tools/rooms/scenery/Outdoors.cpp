/*
 * Paints outdoor backdrops and the things that stand in them. Landscape layers sky, view, soil and
 * ground, while the hills and mountains already stand on its horizon at y 440 and so can serve as
 * its view unmoved. Tufts and daisies use fixed spots that lie on its ground.
 */
#include "tools/rooms/scenery/Outdoors.h"

Art Landscape(Colour sky, Colour glow, const Art& view, Colour ground, Colour soil) {
    const Art horizon{Flat(Dome(0, 440, 1500, 480), glow.Faded(0.3)), Flat(Dome(0, 440, 1400, 330), glow.Faded(0.4))};
    const Art pebbles =
        Scatter(Flat(Oval(0, 0, 13, 6), soil.Light()), "-380,46 -270,34 -150,46 -20,32 110,44 240,34 370,46");
    // The ground comes last and its wavy back edge stays above y 440, so it hides the feet of the
    // view.
    return {
        Solid(Arch(0, 400, 1020, 732), White),
        Painted(Arch(0, 440, 984, 674), sky, {horizon, view}),
        Painted(Box(0, 12, 1020, 300, 110), soil, pebbles),
        Solid(Path("-510,170 Q -510,70 -390,70 390,70 Q 510,70 510,170 510,484 Q 250,516 0,492 Q -250,468 -510,496 Z"),
              ground),
    };
}

Art Hills(Colour near) {
    return {
        Flat(Dome(40, 440, 640, 230), near.Light(0.55)),
        Flat(Dome(-340, 440, 620, 190), near.Light(0.3)),
        Flat(Dome(370, 440, 600, 160), near.Light(0.15)),
    };
}

Art Mountains(Colour rock, Colour snow) {
    const Art peak{
        Flat(Poly("-260,0 260,0 0,330", 14), rock),
        Flat(Poly("60,0 260,0 0,324 30,200 -10,140", 0), rock.Dark(0.12)),
        Flat(Poly("-72,238 -40,214 -14,240 16,206 42,240 74,236 0,332", 8), snow),
    };
    // Scaling comes before moving, which keeps the feet at 440. The tallest peak is last, in front
    // of the others.
    return {peak.Scaled(0.85).At(-300, 440), peak.Scaled(0.8).At(310, 440), peak.Scaled(1.1).At(20, 440)};
}

Art Tufts(Colour grass) {
    return Scatter(
        Line("-10,10 -4,0 0,14 4,0 11,9", grass),
        "-440,150 -300,100 -120,120 60,96 250,130 430,170 -450,330 -220,280 150,300 440,350 -60,400 300,420");
}

Art Daisies() {
    const Art daisy{Flat(Puff(0, 0, 6, 5, 5), White), Dot(0, 0, 3, Gold)};
    return Scatter(daisy, "-470,230 -446,212 -230,200 -40,96 10,236 34,220 130,96 470,250 450,420 -420,420 -160,420");
}

Art Fence(int pickets, Colour paint) {
    // Five pickets span 214 and their rails 230, so the rails stick out 8 at each end.
    return {
        Stack(Solid(Box(0, 24, pickets * 46, 14), paint.Dark(0.12)), 2, 44),
        Row(Solid(Poly("-15,0 15,0 15,96 0,116 -15,96"), paint), pickets, 46),
    };
}

Art Pond(double radius, Colour bank) {
    // The glints do not scale: the one ending at 80,16 needs a radius of about 90 to stay on the
    // water.
    return {
        Solid(Puff(0, 0, radius + 12, radius * 0.4 + 10, 16), bank),
        Solid(Oval(0, 0, radius, radius * 0.4), Sky.Mixed(Blue, 0.4)),
        Scatter(Line("-16,0 16,0", White.Faded(0.7)), "-64,8 50,-18 64,16"),
    };
}

/*
 * Builds the beach plan in two layers of scenery, then lists the stickers. The sea is composed
 * first, because the landscape takes it as its backdrop, and the landscape in turn opens the base.
 * No sticker here names a support, so each position is in room coordinates and can be changed
 * without shifting another sticker.
 */
#include "tools/rooms/draw/Shading.h"
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Coffee.h"
#include "tools/rooms/props/SeaLife.h"
#include "tools/rooms/props/Seaside.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/scenery/Outdoors.h"

RoomPlan Beach() {
    // Order matters among these parts, as later ones cover earlier ones. The two boxes differ only
    // in shade and in the numbers 260 and 130, so the smaller has to come second to show as a band
    // on the larger.
    const Art sea{
        Flat(Box(0, 440, 1000, 260, 0), Teal.Light(0.15)),
        Flat(Box(0, 440, 1000, 130, 0), Teal.Light(0.4)),
        Scatter(Line("-24,0 Q -12,10 0,0 Q 12,10 24,0", White), "-220,670 -60,560 90,676 210,550 -420,640 430,560"),
        Row(Flat(Puff(0, 486, 60, 22, 9), White), 9, 116),
        // Painted in the sky, since scenery drawn behind the base shows only round the outside of the dome.
        Silhouette(Cloud().Scaled(0.6), White.Faded(0.8), 0).At(-290, 930),
    };
    // The striped towel spans x from -250 to 60 and y from 230 to 310. The parasol at -190,290 and
    // the deck chair at -70,256 are set inside that area, so the three belong together when one is
    // moved.
    const Art base{
        Landscape(Sky, White, sea, Sand.Light(0.2), Wood),
        Scatter({Dot(0, 0, 3, Wood), Dot(14, 6, 2, Wood), Dot(8, -9, 2, Wood)},
                "-440,260 -200,110 -90,420 120,230 250,440 440,150 20,100"),
        Striped(Poly("-250,230 30,230 60,310 -200,310", 8), White, Sky, 30, -26),
    };
    // The two gulls share both name and art. A name need not match its builder: the lemonade is a
    // milkshake drawn in butter yellow.
    return {
        "beach",
        "Seaside Holiday",
        {Pink.Light(0.2), Gold.Light(0.3), Starfish(White)},
        base,
        {
            {
                {"palm", PalmTree(), {-376, 410}},
                {"hut", BeachHut(Blue), {370, 350}},
                {"lighthouse", Lighthouse(), {330, 650}},
                {"sun", Sun(), {-80, 990}},
                {"cloud", Cloud(), {150, 930}},
            },
            {
                {"parasol", Parasol(Coral), {-190, 290}},
                {"deck_chair", DeckChair(Teal), {-70, 256}},
                {"sailboat", Sailboat(Red, Blue), {-150, 650}},
                {"surfboard", Surfboard(Gold), {222, 330}},
                {"sandcastle", Sandcastle(), {-340, 120}},
                {"bucket", Bucket(Red), {-190, 100}},
            },
            {
                {"ball", BeachBall(), {116, 270}},
                {"gull", Gull(), {-310, 860}},
                {"gull", Gull(), {60, 820}},
                {"starfish", Starfish(Orange), {-50, 106}},
                {"clam", Clam(Pink), {370, 142}},
            },
            {
                {"whale", Whale(), {80, 580}},
                {"crab", Crab(), {190, 116}},
                {"lemonade", Milkshake(Butter).Scaled(0.8), {70, 150}},
            },
        },
    };
}

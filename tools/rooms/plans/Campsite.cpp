/*
 * Builds a night-time camp outdoors. A field of stars is made first and goes into the landscape's
 * backdrop together with the mountains; the base then adds grass, firelight and a pond. The
 * stickers follow in four stages, and the plan ends by choosing its own rule for how dark the
 * silhouettes are.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Camping.h"
#include "tools/rooms/props/Instruments.h"
#include "tools/rooms/props/Lights.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Tableware.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/scenery/Outdoors.h"

RoomPlan Campsite() {
    // One small star is repeated at each x,y pair of the string. The lowest pair is at y 780.
    const Art stars = Scatter(Flat(Star(0, 0, 8, 4, 0.4), Butter),
                              "-400,800 -300,960 -190,850 -60,1060 60,880 150,1040 300,830 420,780 -120,940 340,960");
    // The stars come before the mountains so that the peaks cover them and not the reverse. The
    // faded oval at -20,190 is the glow around the campfire sticker at -20,160, and the pond at
    // 320,160 lies under the canoe at 320,140, so each pair has to move together.
    const Art base{
        Landscape(Navy, Lilac, {stars, Mountains(Plum, Lilac.Light(0.6))}, Green.Mixed(Teal, 0.35), Walnut.Dark()),
        Tufts(Pine),
        Flat(Oval(-20, 190, 170, 66), Butter.Faded(0.45)),
        Pond(128, Stone).At(320, 160),
    };
    // The log carries the lantern in its own stage and the fox two stages later: the fox's -46,52
    // on the log at -300,130 gives -346,182. The empty braces near the end fill the place of the
    // extra scenery, since the values go by position and NightShadowAlpha has to come seventh.
    return {
        "campsite",
        "Moonlit Camp",
        {Navy, Teal.Dark(0.1), FirTree(White)},
        base,
        {
            {
                {"tent", Tent(Orange), {-230, 360}},
                {"caravan", Caravan(Teal), {210, 400}},
                {"fir", FirTree(Pine), {-400, 480}},
                {"fir", FirTree(Pine), {-20, 476}},
                {"fir", FirTree(Pine), {400, 480}},
                {"moon", Moon(), {210, 930}},
            },
            {
                {"campfire", Campfire(), {-20, 160}},
                {"log", FallenLog(), {-300, 130}},
                {"lantern", Lantern(Red), {50, 54}, "log"},
                {"backpack", Backpack(Coral), {-442, 310}},
                {"guitar", Guitar(Wood).Scaled(0.75).Turned(-68), {56, 306}},
                {"canoe", Canoe(Red).Scaled(0.9), {320, 140}},
            },
            {
                {"star", Twinkle(), {-250, 900}},
                {"star", Twinkle(), {-20, 980}},
                {"signpost", Signpost(), {440, 300}},
                {"toadstool", Toadstool(), {-150, 90}},
                {"kettle", Teapot(Blue).Scaled(0.8), {110, 100}},
                {"owl", Owl(Wood), {-20, 196}, "caravan"},
            },
            {
                {"fox", Fox().Scaled(0.9), {-46, 52}, "log"},
                {"bear", Bear().Scaled(0.85), {300, 246}},
                {"hedgehog", Hedgehog().Scaled(0.85), {-130, 270}},
            },
        },
        {},
        NightShadowAlpha,
    };
}

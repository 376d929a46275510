/*
 * Builds the bathroom plan from fixed art and hand-set numbers. The base picture of wall, window,
 * shelf, rug and roof is made first and passed on unchanged, and the stickers follow in four
 * stages. A sticker is placed in room coordinates or, when it names another sticker, by an offset
 * from that one. Stickers that rest on part of the base are tied to it only by matching numbers.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Bathing.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Ornaments.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan Bathroom() {
    // The cactus stands at the window's own -180,660, and the soap and toothbrushes share the
    // shelf's height of 700. If either part moves here, those stickers have to be moved by hand.
    const Art base{
        Interior(White, BrickPaper(Sky.Light(0.25), 60, 60), Teal.Light(0.3), CheckerFloor(White, Sky), Blue),
        DayWindow(150, 170).At(-180, 660),
        Shelf(200, Wood).At(306, 700),
        Rug(190, Butter, Coral).At(-30, 140),
        TiledRoof(Blue, White),
    };
    // A sticker that names a support comes in the same stage as that support or a later one: the
    // towels share a stage with their basket, while the duck waits from the bathtub's first stage
    // to the fourth. Its offset of -40,126 from the tub at -262,286 puts it at -302,412.
    return {
        "bathroom",
        "Bubble Bath",
        {Sky.Light(0.4), Blue.Light(0.3), Duck(White)},
        base,
        {
            {
                {"shower", Shower(), {-388, 400}},
                {"bathtub", Bathtub(Pink), {-262, 286}},
                {"basin", Washbasin(), {90, 322}},
                {"toilet", Toilet(Coral), {330, 312}},
                {"washer", WashingMachine(Butter), {346, 142}},
                {"mirror", Mirror(Gold), {100, 670}},
            },
            {
                {"towel_rail", TowelRail(Coral).Scaled(0.9), {-50, 580}},
                {"soap", SoapBottle(Rose), {246, 700}},
                {"soap", SoapBottle(Rose), {304, 700}},
                {"toothbrushes", Toothbrushes(Teal), {366, 700}},
                {"basket", Basket(Wood).Scaled(1.15), {190, 90}},
                {"towels", FoldedTowels(Teal, Coral), {0, 65}, "basket"},
                {"scales", BathroomScales(Mint), {-380, 90}},
            },
            {
                {"stool", Stool(Teal), {-240, 90}},
                {"slippers", Slippers(Pink), {-60, 120}},
                {"hanging_plant", HangingPlant(Coral).Scaled(0.85), {-352, 872}},
                {"succulent", Succulent(Gold), {40, 181}, "toilet"},
                {"clock", WallClock(Coral).Scaled(0.85), {-22, 800}},
                {"bubbles", Bubbles(), {-226, 530}},
                {"cactus", Cactus(Coral).Scaled(0.7), {-180, 660}},
            },
            {
                {"duck", Duck(Butter).Scaled(0.85).Moving(Motion::Sway), {-40, 126}, "bathtub"},
                {"frog", Frog(), {0, 90}, "stool"},
            },
        },
    };
}

/*
 * Builds the kitchen plan, whose base holds the fixed fittings: counter, tap, window and two
 * shelves. Stickers on those fittings repeat their coordinates, while stickers on the stove,
 * fridge or table name it and give an offset. Both ways have to agree in height where a sticker
 * support stands beside a painted one.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Cookware.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Tableware.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan Kitchen() {
    // The counter is placed at y 320 and its top is 150 higher, at 470, where the tap, the toaster
    // and the mixer stand. The shelves share the height 750 with the plates, teapot and jars; the
    // utensils at 700 and the pan at 704 hang just below them.
    const Art base{
        Interior(White, BrickPaper(Butter.Light(0.4), 70, 42), Sky, CheckerFloor(Cream, Coral.Light(0.3)), Wood),
        DayWindow(190, 200).At(-30, 620),
        Counter(4, Teal, Wood).At(-10, 320),
        Tap().At(-40, 470),
        Shelf(270, Wood).At(270, 750),
        Shelf(230, Wood).At(-290, 750),
        TiledRoof(Teal, Cream),
    };
    // The pot's 0,156 on the stove at 324,314 gives 324,470, level with the counter top, so stove
    // and counter should change height together. The fruit bowl and the pie sit on the table at
    // offsets -62 and 68, far enough apart not to collide. Jam and honey use the same jar in
    // different colours, and only the two jams share a name.
    return {
        "kitchen",
        "Sunny Kitchen",
        {Mint.Light(0.4), Teal.Light(0.35), Stockpot(White)},
        base,
        {
            {
                {"fridge", Fridge(Coral), {-336, 312}},
                {"stove", Stove(Butter), {324, 314}},
                {"table", Table(270, 116, Wood), {0, 90}},
                {"chair_left", Chair(Wood, Red), {-196, 90}},
                {"chair_right", Chair(Wood, Red).Flipped(), {196, 90}},
                {"stockpot", Stockpot(Red), {0, 156}, "stove"},
            },
            {
                {"toaster", Toaster(Sky), {-164, 470}},
                {"mixer", Mixer(Coral), {140, 470}},
                {"plates", Plates(Blue), {-320, 750}},
                {"jam", Jar(Red, Red), {180, 750}},
                {"jam", Jar(Red, Red), {245, 750}},
                {"teapot", Teapot(Teal), {338, 750}},
                {"utensils", Utensils(Red), {190, 700}},
            },
            {
                {"pan", FryingPan(Clay).Scaled(0.9), {-198, 704}},
                {"fruit_bowl", FruitBowl(Blue), {-62, 116}, "table"},
                {"pie", Pie(), {68, 116}, "table"},
                {"loaf", Loaf(), {0, 286}, "fridge"},
                {"herbs", Succulent(Clay), {20, 620}},
                {"cheese", Cheese(), {310, 84}},
            },
            {
                {"cat", SittingCat(Stone), {-370, 90}},
                {"mouse", Mouse(), {394, 142}},
                {"honey", Jar(Gold, Teal), {-208, 750}},
            },
        },
    };
}

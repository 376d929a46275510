/*
 * Builds the garden plan, with a path, pond and white fence painted into the base and the rest
 * placed as stickers in four stages. Some stickers ride on others by name and offset, while those
 * by the path or the pond only match its numbers. Two distant clouds are given apart from the
 * stages, as scenery that the player does not place.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Gardening.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/scenery/Outdoors.h"

RoomPlan Garden() {
    // The seven sand ovals form a path that starts by the shed, at -290,404, and winds down to
    // -70,110. The pond at 280,180 has the duck at 310,164 on it and the frog at 196,110 by its
    // edge, so moving the pond means moving both.
    const Art base{
        Landscape(Sky, White, Hills(Green), Lime, Walnut),
        Fence(21, White).At(0, 470),
        Tufts(Green),
        Daisies(),
        Scatter(Flat(Oval(0, 0, 40, 15), Sand), "-290,404 -230,366 -160,330 -110,280 -90,224 -60,166 -70,110"),
        Pond(130, Stone).At(280, 180),
    };
    // The pumpkin waits for the wheelbarrow of its own stage and lands at -320,340, the sum of
    // 0,90 and -320,250. The bird and the rabbit name supports from earlier stages. The far clouds
    // are set high and wide, at x -440 and 450, because scenery behind the base shows only outside
    // the dome.
    return {
        "garden",
        "Blooming Garden",
        {Sky.Light(0.5), Lime.Light(0.2), Butterfly(White)},
        base,
        {
            {
                {"shed", Shed(Teal, Coral), {-300, 436}},
                {"apple_tree", FruitTree(Red), {340, 450}},
                {"bench", Bench(Coral), {80, 300}},
                {"sun", Sun(), {-150, 960}},
                {"cloud", Cloud(), {130, 950}},
                {"cloud", Cloud(), {-310, 780}},
            },
            {
                {"wheelbarrow", Wheelbarrow(Blue), {-320, 250}},
                {"pumpkin", Pumpkin(), {0, 90}, "wheelbarrow"},
                {"sunflower", Sunflower(), {-104, 456}},
                {"sunflower", Sunflower(), {4, 476}},
                {"birdhouse", Birdhouse(Butter), {150, 470}},
                {"tulips", TulipBed(Red, Butter), {-340, 100}},
                {"watering_can", WateringCan(Teal), {-170, 110}},
            },
            {
                {"snail", Snail(Coral), {-446, 360}},
                {"gnome", Gnome(Blue), {60, 120}},
                {"toadstool", Toadstool(), {430, 290}},
                {"duck", Duck(White).Flipped().Moving(Motion::Bob), {310, 164}},
                {"bird", Bird(Blue), {0, 266}, "birdhouse"},
                {"butterfly", Butterfly(Rose), {-90, 790}},
                {"butterfly", Butterfly(Rose), {-110, 340}},
                {"hedgehog", Hedgehog().Flipped(), {290, 310}},
            },
            {
                {"kite", Kite(Coral, Butter), {310, 870}},
                {"rabbit", Rabbit(White), {10, 68}, "bench"},
                {"frog", Frog(), {196, 110}},
            },
        },
        {{"far_cloud", Cloud().Scaled(0.7), {-440, 1050}, "Cloud"},
         {"far_cloud", Cloud().Scaled(0.7), {450, 1010}, "Cloud"}},
    };
}

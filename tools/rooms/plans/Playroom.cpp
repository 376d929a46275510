/*
 * Builds the toy attic plan, with bunting, a shelf, a window and a rug in the base and toys as
 * stickers in four stages. The chest and the drawers arrive in the first stage and carry toys by
 * name and offset. Toys on the shelf and the window sill are placed in room coordinates that copy
 * those of the base.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Lights.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Seaside.h"
#include "tools/rooms/props/Sleeping.h"
#include "tools/rooms/props/Toys.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan Playroom() {
    // The shelf's height of 640 is repeated by the books, the duck and the boat, and the window's
    // -30,580 by the fish bowl. A change here leaves those stickers where they were until their
    // numbers are changed too.
    const Art base{
        Interior(Butter.Light(0.55), DottedPaper(Dot(0, 0, 10, White)), Sky, PlankFloor(Sand), Red),
        DayWindow(170, 180).At(-30, 580),
        Bunting(830, 34, {Coral, Gold, Teal, Blue}).At(0, 860),
        Shelf(280, White).At(262, 640),
        Rug(300, Mint, Teal.Light(0.2)).At(0, 168),
        GableRoof(Teal, Pink),
    };
    // The teddy and the rings share the chest at offsets -44,104 and 58,104. With the chest at
    // -60,316 they stand at -104,420 and -2,420, the teddy in the chest's own stage and the rings
    // in the next. The robot and the lamp split the top of the drawers the same way, at -36 and
    // 60. The duck and the boat are scaled down to sit on the shelf.
    return {
        "playroom",
        "Toy Attic",
        {Pink.Light(0.4), Gold.Light(0.3), Twinkle()},
        base,
        {
            {
                {"tent", PlayTent(Coral), {-300, 310}},
                {"chest", ToyChest(Blue), {-60, 316}},
                {"teddy", Teddy(Wood, Red), {-44, 104}, "chest"},
                {"drawers", Drawers(180, 2, Coral), {310, 320}},
                {"horse", RockingHorse(White, Rose), {-340, 84}},
            },
            {
                {"train", ToyTrain(), {-80, 100}},
                {"blocks", Blocks(), {110, 120}},
                {"balloons", Balloons(), {126, 300}},
                {"rings", StackingRings(), {58, 104}, "chest"},
                {"rainbow", Rainbow().Scaled(0.85), {-326, 636}},
                {"ball", BeachBall(), {236, 96}},
            },
            {
                {"robot", Robot(Teal), {-36, 108}, "drawers"},
                {"lamp", TableLamp(Blue, Butter), {60, 108}, "drawers"},
                {"books", Books(Red, Blue, Lime), {180, 640}},
                {"duck", Duck(Butter).Scaled(0.7), {276, 640}},
                {"boat", Sailboat(Teal, Red).Scaled(0.55), {362, 640}},
            },
            {
                {"dinosaur", Dinosaur(Green).Flipped(), {366, 142}},
                {"plane", ToyPlane(Red).Scaled(0.8), {-214, 872}},
                {"fish_bowl", FishBowl(), {-30, 580}},
            },
        },
    };
}

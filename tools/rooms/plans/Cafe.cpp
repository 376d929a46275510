/*
 * Builds the café plan, with a counter, window, shelf and shop front as the base and the furniture
 * and food as stickers. The counter is scenery, not a sticker, so nothing can name it as a support
 * and what stands on it uses room coordinates. Two further entries after the stages add a position
 * and a word each.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Coffee.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Lights.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Tableware.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan Cafe() {
    // The counter is placed at y 316 and the things on it at 466, which is 150 higher; the till,
    // cake, grinder and espresso machine all repeat that number. The cat on the window sill and
    // the jars and teapot on the shelf likewise copy the heights 560 and 730.
    const Art base{
        Interior(Cream, BrickPaper(Pink.Light(0.15), 84, 36), Pine.Light(0.2), CheckerFloor(Cream, Wood.Light(0.2)),
                 Pine),
        DayWindow(190, 220).At(-290, 560),
        Counter(5, Walnut.Light(0.1), Cream).At(130, 316),
        Shelf(260, Walnut).At(270, 730),
        ShopFront(Coral, Pine, Cup(Coral)),
    };
    // The tables stand at x -236 and 236 and the chairs at -388 and 388, the right chair flipped
    // to face inwards. Food on the tables names no support: it sits at y 200, 110 above the
    // tables' 90, and has to be moved along with them. The dog names "stool", a name two stickers
    // share; both are in the second stage, ahead of the dog's fourth.
    return {
        "cafe",
        "Corner Café",
        {Cream, Wood.Light(0.2), Cup(White)},
        base,
        {
            {
                {"espresso_machine", EspressoMachine(Red), {300, 466}},
                {"till", Till(Teal), {-80, 466}},
                {"menu", MenuBoard(), {10, 720}},
                {"table", PedestalTable(170, White, Pine), {-236, 90}},
                {"table", PedestalTable(170, White, Pine), {236, 90}},
                {"bean_sack", BeanSack(), {-216, 316}},
            },
            {
                {"chair_left", Chair(Walnut, Coral), {-388, 142}},
                {"chair_right", Chair(Walnut, Coral).Flipped(), {388, 142}},
                {"stool", Stool(Coral), {-74, 100}},
                {"stool", Stool(Coral), {74, 100}},
                {"cake", Cake(Pink), {56, 466}},
                {"grinder", Grinder(), {168, 466}},
                {"plant", LeafyPlant(Cream).Scaled(0.85), {-352, 310}},
            },
            {
                {"cup", Cup(Teal), {-278, 200}},
                {"croissant", Croissant().Scaled(0.8), {-194, 200}},
                {"milkshake", Milkshake(Pink), {200, 200}},
                {"teapot", Teapot(Gold), {204, 730}},
                {"beans", Jar(Walnut, Coral), {306, 730}},
                {"beans", Jar(Walnut, Coral), {366, 730}},
                {"pendant", Pendant(Gold, 40).Scaled(0.85), {-128, 864}},
            },
            {
                {"cupcake", Cupcake(Mint), {274, 200}},
                {"cat", SleepingCat(Orange).Scaled(0.9), {-294, 560}},
                {"dog", Dog(Wood, Walnut).Scaled(0.85), {0, 90}, "stool"},
            },
        },
        {{"", {}, {-205, 1085}, "Comment"}, {"", {}, {205, 1075}, "Like"}},
    };
}

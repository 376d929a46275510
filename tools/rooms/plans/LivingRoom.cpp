/*
 * Builds the living room plan, the gentlest of the set to place. The base paints a hearth, window,
 * shelf and rug; thirteen stickers then form the first stage, and two short stages put smaller
 * things on the furniture. Those later stickers name a support from the first stage, which is how
 * none has to wait for a neighbour.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Lights.h"
#include "tools/rooms/props/Ornaments.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Tableware.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

// The first level teaches: no sticker waits for another of its stage, no two are alike, and the first stage is long
// enough for the hint tutorial.
RoomPlan LivingRoom() {
    // The hearth at 280,330 anchors several stickers by number alone: the fire at 286,346 inside
    // it, the radio and tulips at y 530 on top, and the painting at 280,746 above. The cactus
    // repeats the shelf's -246,716, and the succulent the window's -30,566.
    const Art base{
        Interior(Cream, StripedPaper(Sand.Light(0.4)), Mint, PlankFloor(Wood.Light(0.2)), Walnut),
        Art{DayWindow(200, 230), Curtains(200, 230, Coral)}.At(-30, 566),
        Hearth(Clay).At(280, 330),
        Shelf(96, Wood).At(-246, 716),
        Rug(290, Coral.Light(0.3), Cream).At(-10, 170),
        GableRoof(Coral, Sand),
    };
    // When adding a sticker here, give it a name and art not used before, and if it names a
    // support, put it in a later stage than that support; otherwise the rules above no longer
    // hold. As an example, the teapot's -40,76 on the coffee table at -20,130 gives -60,206, and
    // the cup stands beside it at 42,206.
    return {
        "living_room",
        "Cosy Living Room",
        {Butter.Light(0.45), Coral.Light(0.35), Teapot(White)},
        base,
        {
            {
                {"sofa", Sofa(Teal, Gold), {-50, 290}},
                {"bookcase", Bookcase(Wood, Coral, Teal), {-332, 322}},
                {"armchair", Armchair(Gold), {350, 142}},
                {"coffee_table", Table(210, 76, Walnut.Light(0.15)), {-20, 130}},
                {"floor_lamp", FloorLamp(Butter), {136, 236}},
                {"plant", LeafyPlant(Coral).Scaled(0.9), {-390, 76}},
                {"fire", LogFire(), {286, 346}},
                {"painting", Painting(170, 124, Gold), {280, 746}},
                {"cuckoo_clock", CuckooClock(Wood, Teal).Scaled(0.85), {-358, 730}},
                {"radio", Radio(Coral), {226, 530}},
                {"yarn_basket", YarnBasket(Rose, Teal), {-220, 90}},
                {"pouf", Pouf(Teal), {176, 90}},
                {"tulips", VaseOfTulips(Teal, Red), {350, 530}},
            },
            {
                {"teapot", Teapot(Coral), {-40, 76}, "coffee_table"},
                {"cup", Cup(Teal), {62, 76}, "coffee_table"},
                {"cactus", Cactus(Gold).Scaled(0.75), {-246, 716}},
                {"books", BookPile(Teal, Coral, Gold), {-20, 266}, "bookcase"},
            },
            {
                {"cat", SleepingCat(Orange), {34, 80}, "sofa"},
                {"dog", Dog(Cream, Walnut).Scaled(0.85), {0, 76}, "armchair"},
                {"succulent", Succulent(Coral), {-30, 566}},
            },
        },
    };
}

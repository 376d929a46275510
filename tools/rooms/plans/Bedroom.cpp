/*
 * Builds the bedroom plan: a night-time interior as the base, then four stages of stickers. Much
 * of the furniture carries smaller things, so many later entries name a support and give only an
 * offset from it. Moving a piece of furniture therefore moves what stands on it, while things on
 * the shelf or rug keep their own room coordinates.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Lights.h"
#include "tools/rooms/props/Ornaments.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Sleeping.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan Bedroom() {
    // Window and curtains are grouped before being placed, so one position moves both. Their
    // sizes, 200 and 220, are written twice and have to stay equal for the curtains to fit the
    // window.
    const Art base{
        Interior(Lilac.Light(0.45), DottedPaper(Flat(Star(0, 0, 9), White)), Pink, PlankFloor(Sand), Plum),
        Art{NightWindow(200, 220), Curtains(200, 220, Rose)}.At(-10, 584),
        Shelf(190, White).At(300, 756),
        Rug(260, Lilac, White).At(0, 160),
        GableRoof(Navy, Lilac.Light(0.3)),
    };
    // A support can belong to the same stage, as with the lamp on the nightstand or the candle on
    // the book pile, so such a sticker has to wait for its neighbour. The candle's 0,66 on the
    // pile at -170,96 gives -170,162. The alarm clock and the gift share the dresser at offsets
    // -46 and 44, which keeps them apart on either side of its middle. The books and the succulent
    // repeat the shelf's height of 756.
    return {
        "bedroom",
        "Starlit Bedroom",
        {Navy.Light(0.25), Lilac, Solid(Crescent(), White)},
        base,
        {
            {
                {"bed", Bed(Wood, Navy.Light(0.15)), {40, 284}},
                {"wardrobe", Wardrobe(Cream), {-326, 320}},
                {"nightstand", Drawers(88, 2, Rose), {-168, 304}},
                {"dresser", Drawers(170, 3, Mint), {316, 314}},
                {"lamp", TableLamp(Mint, Butter), {0, 108}, "nightstand"},
                {"mirror", Mirror(Gold), {316, 620}},
            },
            {
                {"armchair", Armchair(Rose), {-350, 90}},
                {"suitcase", Suitcase(Coral), {0, 290}, "wardrobe"},
                {"books", Books(Rose, Navy, Mint), {264, 756}},
                {"succulent", Succulent(Rose), {356, 756}},
                {"alarm_clock", AlarmClock(Coral), {-46, 150}, "dresser"},
                {"plant", LeafyPlant(Plum).Scaled(0.9), {384, 142}},
                {"pouf", Pouf(Butter), {200, 100}},
            },
            {
                {"teddy", Teddy(Wood, Rose), {0, 74}, "armchair"},
                {"slippers", Slippers(White), {30, 190}},
                {"book_pile", BookPile(Plum, Mint, Gold), {-170, 96}},
                {"candle", Candle(Pink), {0, 66}, "book_pile"},
                {"portrait", FlowerPortrait(Wood, Rose), {-220, 790}},
                {"gift", Gift(Lilac, Gold).Scaled(0.8), {44, 150}, "dresser"},
            },
            {
                {"cat", SleepingCat(White), {46, 102}, "bed"},
                {"mobile", StarMobile(), {-350, 872}},
                {"rabbit", Rabbit(Sand).Scaled(0.85), {0, 62}, "pouf"},
            },
        },
    };
}

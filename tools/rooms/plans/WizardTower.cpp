/*
 * Lays out a wizard's tower: a papered room with a window, two shelves, a rug and a roof, then
 * four stages of props. What stands on furniture is offset from it, by 136 on the desk, 266 on the
 * bookcase and 66 on the pile of books, which are the heights of those pictures. What stands on a
 * shelf uses room coordinates instead.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Lights.h"
#include "tools/rooms/props/Magic.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan WizardTower() {
    // The shelves are part of the base, so a prop cannot name one in `On`. The potions repeat the
    // 740 of the right shelf, the crystals and the toadstool the 750 of the left, and the owl the
    // window's 600; change them together.
    const Art base{
        Interior(Lilac.Dark(0.12), BrickPaper(Lilac, 104, 56), Blue.Light(0.25), CheckerFloor(Stone.Light(), Stone),
                 Slate),
        NightWindow(170, 220).At(0, 600),
        Shelf(250, Walnut).At(276, 740),
        Shelf(170, Walnut).At(-316, 750),
        Rug(220, Plum, Gold).At(0, 150),
        TowerRoof(Navy, Gold),
    };
    // The pile of books comes before the hat within one stage, because the hat rests on it: 210,
    // 96 plus 0, 66 gives 210, 162.
    return {
        "wizard_tower",
        "Wizard's Tower",
        {Night.Light(0.12), Plum, Twinkle()},
        base,
        {
            {
                {"cauldron", Cauldron(), {0, 120}},
                {"bookcase", Bookcase(Walnut, Plum, Teal), {-332, 322}},
                {"desk", Table(270, 136, Walnut), {270, 312}},
                {"telescope", Telescope(Teal), {-110, 316}},
                {"lectern", Lectern(), {-220, 90}},
            },
            {
                {"crystal_ball", CrystalBall(), {0, 136}, "desk"},
                {"hourglass", Hourglass(), {-92, 136}, "desk"},
                {"candle", Candle(Cream), {90, 136}, "desk"},
                {"broom", Broom(), {66, 316}},
                {"books", BookPile(Red, Teal, Gold), {210, 96}},
                {"hat", WizardHat(Navy), {0, 66}, "books"},
            },
            {
                {"love_potion", RoundPotion(Rose), {196, 740}},
                {"green_potion", TallPotion(Lime), {276, 740}},
                {"love_potion", RoundPotion(Rose), {356, 740}},
                {"crystals", Crystals(Mint), {-356, 750}},
                {"toadstool", Toadstool(), {-268, 750}},
                {"lantern", Lantern(Gold), {0, 266}, "bookcase"},
                {"frog", Frog(), {-380, 96}},
            },
            {
                {"dragon", BabyDragon(Teal), {372, 142}},
                {"owl", Owl(Wood), {0, 600}},
                {"star", Twinkle(), {-166, 740}},
            },
        },
        {{"", {}, {0, 960}, "Sparkles"}},
    };
}

/*
 * Lays out a painter's studio: a fixed base of room, paint splashes, shelf and roof, then four
 * stages of props to place on it. Props with an `On` are offset from a prop that stands earlier in
 * the plan; the rest take room coordinates. The offsets have to agree with the art beneath: 140 is
 * the workbench's height, 90 the stool's, and 700 is where the shelf is put.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Furniture.h"
#include "tools/rooms/props/Ornaments.h"
#include "tools/rooms/props/Painting.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Tableware.h"
#include "tools/rooms/scenery/Fixtures.h"
#include "tools/rooms/scenery/House.h"
#include "tools/rooms/scenery/Roofs.h"

RoomPlan Studio() {
    // Drawn about its own origin, a large blot with a small one to its right, so that Scatter can
    // repeat it at the listed points.
    const auto splash = [](Colour paint) {
        return Art{Flat(Oval(0, 0, 30, 10), paint), Flat(Oval(40, 8, 8, 4), paint)};
    };
    const Art base{
        Interior(Cream, BrickPaper(White, 84, 36), Lilac, PlankFloor(Wood.Light(0.35)), Navy),
        Scatter(splash(Coral), "-150,100 330,280"),
        Scatter(splash(Teal.Light()), "110,110 -260,270"),
        Shelf(250, Wood).At(280, 700),
        GlassRoof(Navy),
    };
    // The blue tin straddles two coral ones: they stand 84 apart, at 300 and 384, and 42 from the
    // left one puts it at 342, halfway. If either tin moves, the 42 has to follow. ShadowAlpha is
    // left out, so it stays at 0.3.
    return {
        "studio",
        "Painter's Studio",
        {Lilac.Light(0.5), Rose.Light(0.3), BrushJar(White)},
        base,
        {
            {
                {"easel", Easel(), {-40, 200}},
                {"workbench", Table(290, 140, Wood), {256, 310}},
                {"plinth", Plinth(), {-348, 320}},
                {"bust", Bust(), {0, 160}, "plinth"},
                {"landscape", Painting(190, 136, Gold), {-46, 690}},
                {"abstract", AbstractPainting(), {-226, 660}},
            },
            {
                {"brushes", BrushJar(Blue), {-100, 140}, "workbench"},
                {"fruit", FruitBowl(Plum), {0, 140}, "workbench"},
                {"mannequin", Mannequin(), {104, 140}, "workbench"},
                {"wheel", PottersWheel(), {-360, 84}},
                {"rolls", PaperRolls(), {-216, 310}},
                {"stool", Stool(Coral), {130, 130}},
            },
            {
                {"tin", PaintTin(Coral), {300, 142}},
                {"tin", PaintTin(Coral), {384, 142}},
                {"blue_tin", PaintTin(Teal), {42, 69}, "tin"},
                {"palette", Palette().Turned(20), {-200, 140}},
                {"tulips", VaseOfTulips(Navy, Rose), {214, 700}},
                {"books", Books(Coral, Teal, Plum), {340, 700}},
                {"portrait", FlowerPortrait(Coral, Gold), {-356, 760}},
            },
            {
                {"cat", SittingCat(White), {0, 90}, "stool"},
                {"hanging_plant", HangingPlant(Gold).Scaled(0.7), {104, 872}},
                {"mouse", Mouse(), {0, 84}},
            },
        },
        {{"", {}, {-300, 985}, "Comment"}, {"", {}, {300, 975}, "Like"}},
    };
}

/*
 * Builds the moon base plan under a starry sky. Stars and craters are each drawn once and repeated
 * over a list of points, then joined into the base. No sticker names a support, so each of the
 * four stages can be rearranged by room coordinates alone.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Magic.h"
#include "tools/rooms/props/Space.h"
#include "tools/rooms/props/Toys.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/scenery/Outdoors.h"

RoomPlan MoonBase() {
    // These stars belong to the painted sky and are separate from the three star stickers of the
    // third stage. They go in ahead of the hills, which then cover any star that reaches behind
    // them.
    const Art stars = Scatter(Flat(Star(0, 0, 9, 4, 0.4), White),
                              "-430,720 -330,950 -190,720 -150,1050 40,830 110,1060 240,700 350,950 440,760 -60,640");
    // The pale rim has to come first: the darker oval, 38 by 11 against 50 by 18, lies on top and
    // leaves the rim showing around it.
    const Art crater{Flat(Oval(0, 0, 50, 18), Lilac.Light(0.7)), Flat(Oval(0, 1, 38, 11), Lilac.Dark(0.1))};
    const Art base{
        Landscape(Navy, Lilac, {stars, Hills(Plum)}, Lilac.Light(0.3), Plum),
        Scatter(crater, "-400,300 -170,110 -110,400 130,300 420,260 250,110"),
    };
    // Stars, crystals and aliens recur under one name with the same art. After the stages comes
    // one entry with empty art, a position and a word, and then NightShadowAlpha, which replaces
    // the usual darkness of silhouettes; it has to stay seventh, since these values are matched by
    // position.
    return {
        "moon_base",
        "Moon Base",
        {Night, Plum.Dark(0.1), Rocket(White)},
        base,
        {
            {
                {"rocket", Rocket(Red), {-340, 400}},
                {"habitat", Habitat(), {60, 430}},
                {"dish", Dish(), {360, 440}},
                {"earth", Earth(), {-20, 990}},
                {"planet", RingedPlanet(Orange), {270, 870}},
            },
            {
                {"astronaut", Astronaut(), {-60, 160}},
                {"rover", Rover().Flipped(), {270, 260}},
                {"flag", Flag(Coral), {-210, 290}},
                {"satellite", Satellite(), {-270, 860}},
                {"crystals", Crystals(Mint), {-410, 142}},
                {"crystals", Crystals(Mint), {420, 142}},
            },
            {
                {"star", Twinkle(), {140, 1000}},
                {"star", Twinkle(), {-170, 700}},
                {"star", Twinkle(), {390, 730}},
                {"comet", Comet(), {120, 730}},
                {"robot", Robot(Blue), {110, 110}},
            },
            {
                {"saucer", Saucer(Rose), {-50, 810}},
                {"alien", Alien(Lime), {-280, 110}},
                {"alien", Alien(Lime), {290, 100}},
            },
        },
        {{"", {}, {0, 960}, "Sparkles"}},
        NightShadowAlpha,
    };
}

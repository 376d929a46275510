/*
 * Builds the reef plan, which spreads its stickers over five stages. The water, with light rays,
 * dark shapes and bubbles, is composed first and becomes the landscape's backdrop; the base then
 * adds marks and rocks on the sand. No sticker names a support, so creatures near the chest or the
 * rocks are there by their own coordinates.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Bathing.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/SeaLife.h"
#include "tools/rooms/props/Wrecks.h"
#include "tools/rooms/scenery/Outdoors.h"

RoomPlan Reef() {
    // The ray is drawn from y -900, below its origin, and the fan is then raised to 1300, so an
    // upright ray would start at 1300 - 900 = 400. Keeping the origin at the narrow end makes the
    // rays spread from one point above the scene.
    const Art water{
        Fan(Flat(Taper(0, -900, 110, 20, 900, 0), White.Faded(0.14)), 4, 17).At(0, 1300),
        Flat(Puff(-350, 470, 170, 130, 9), Blue.Dark(0.12)),
        Flat(Puff(360, 460, 190, 110, 9), Blue.Dark(0.12)),
        Scatter(Line(Disc(0, 0, 8), White.Faded(0.6)), "-420,760 -400,800 40,1050 66,1020 420,840 -40,600"),
    };
    // Each rock is two domes, the darker and smaller one second so that it shows in front. Both
    // have to stay in one group to be repeated together at each point.
    const Art base{
        Landscape(Blue, Sky, water, Sand, Stone.Dark()),
        Scatter(Line("-30,0 Q -15,9 0,0 Q 15,9 30,0", Wood.Light(0.2)),
                "-400,110 -170,250 20,110 160,300 420,250 -60,430"),
        Scatter({Flat(Dome(0, 0, 44, 20), Stone), Flat(Dome(26, -4, 26, 12), Stone.Dark(0.12))},
                "-450,340 270,450 190,260 -300,110"),
    };
    // Three fish share one name, art and bobbing motion, spaced from y 630 to 760. The little fish
    // of the last stage uses the same drawing but has its own name, as its colour, size and
    // direction differ. Moving the treasure chest at 20,150 leaves the octopus at -20,370 behind,
    // since neither refers to the other.
    return {
        "reef",
        "Coral Reef",
        {Mint, Blue, Goldfish(White)},
        base,
        {
            {
                {"submarine", Submarine(Butter), {-90, 930}},
                {"chest", TreasureChest().Scaled(1.2), {20, 150}},
                {"anchor", Anchor(), {-220, 350}},
                {"kelp", Kelp(), {-410, 420}},
                {"kelp", Kelp(), {410, 430}},
            },
            {
                {"coral", BranchCoral(Coral), {-380, 140}},
                {"coral", BranchCoral(Coral), {160, 400}},
                {"sponge", TubeSponge(Plum.Light(0.15)), {370, 142}},
                {"amphora", Amphora(), {320, 300}},
                {"clam", Clam(Pink), {-210, 110}},
                {"turtle", Turtle(), {-290, 760}},
            },
            {
                {"fish", Goldfish(Orange).Moving(Motion::Bob), {-60, 760}},
                {"fish", Goldfish(Orange).Moving(Motion::Bob), {60, 690}},
                {"fish", Goldfish(Orange).Moving(Motion::Bob), {-110, 630}},
                {"jellyfish", Jellyfish(Pink), {190, 960}},
                {"pufferfish", Pufferfish(), {350, 800}},
                {"starfish", Starfish(Rose), {-110, 250}},
            },
            {
                {"crab", Crab(), {216, 110}},
                {"seahorse", Seahorse().Flipped(), {230, 660}},
                {"bubbles", Bubbles(), {130, 800}},
            },
            {
                {"octopus", Octopus(Lilac), {-20, 370}},
                {"little_fish", Goldfish(Gold).Flipped().Scaled(0.8).Moving(Motion::Bob), {-270, 620}},
            },
        },
    };
}

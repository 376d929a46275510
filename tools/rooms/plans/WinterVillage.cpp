/*
 * Lays out a snowy village: a landscape with falling snow and a pond, then four stages of props.
 * The penguins of the third stage are placed by the pond's position at 270, 176, and the gifts and
 * the robin by the sledge and the cabin they rest on, so moving one of these three shifts what
 * belongs to it or leaves it behind.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Ornaments.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/props/Winter.h"
#include "tools/rooms/scenery/Outdoors.h"

RoomPlan WinterVillage() {
    // The flakes are points in room coordinates, from y 740 to 1070, which keeps them in the upper
    // part of the 1144 high frame.
    const Art snowfall =
        Scatter(Dot(0, 0, 6, White),
                "-420,760 -330,930 -200,1020 -150,860 -20,1070 70,900 170,1030 260,800 350,930 440,740 -260,780");
    const Art base{
        Landscape(Blue, White, {snowfall, Mountains(Lilac, White)}, White, Blue.Light(0.2)),
        Scatter(Line("-40,0 Q 0,16 40,0", Sky, 5), "-400,110 -130,330 -60,100 420,300 150,420"),
        Pond(150, White).At(270, 176),
    };
    // The gifts differ in colour and size, so they need two names. With the sledge at -260, 96 the
    // offset -40, 56 puts the first at -300, 152. Decor and ShadowAlpha are left out: no scenery
    // pieces, and shadows at 0.3.
    return {
        "winter_village",
        "Snowy Village",
        {Sky.Light(0.3), Lilac, Snowflake()},
        base,
        {
            {
                {"cabin", Cabin(), {-184, 440}},
                {"festive_tree", FestiveTree(), {90, 400}},
                {"fir", FirTree(Teal.Dark(0.1)), {-406, 466}},
                {"fir", FirTree(Teal.Dark(0.1)), {402, 484}},
                {"igloo", Igloo(), {320, 350}},
            },
            {
                {"snowman", Snowman(Red), {-30, 130}},
                {"sledge", Sledge(Red), {-260, 96}},
                {"gift", Gift(Teal, Gold), {-40, 56}, "sledge"},
                {"red_gift", Gift(Red, Cream).Scaled(0.75), {38, 56}, "sledge"},
                {"street_lamp", StreetLamp(), {236, 490}},
                {"skis", Skis(Coral), {-446, 190}},
            },
            {
                {"snowflake", Snowflake(), {-260, 900}},
                {"snowflake", Snowflake(), {-60, 980}},
                {"snowflake", Snowflake(), {300, 880}},
                {"penguin", Penguin(Red), {210, 150}},
                {"penguin", Penguin(Red), {334, 166}},
                {"moon", Moon(), {150, 980}},
            },
            {
                {"reindeer", Reindeer().Flipped().Scaled(0.9), {-316, 246}},
                {"robin", Bird(Coral), {0, 262}, "cabin"},
                {"rabbit", Rabbit(Sand).Scaled(0.85), {-160, 270}},
            },
        },
    };
}

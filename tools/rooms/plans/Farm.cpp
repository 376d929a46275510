/*
 * Builds the farm plan: hills, fence, grass and flowers as the base, then four stages of
 * buildings, animals and small finds. Most stickers stand at room coordinates; the hen and the
 * bird instead give an offset from the hay and the tree, and so follow them when they are moved.
 */
#include "tools/rooms/plans/Rooms.h"
#include "tools/rooms/props/Farming.h"
#include "tools/rooms/props/Gardening.h"
#include "tools/rooms/props/Livestock.h"
#include "tools/rooms/props/Plants.h"
#include "tools/rooms/props/Weather.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/scenery/Outdoors.h"

RoomPlan Farm() {
    // The brown puff at -120,140 is the patch of mud under the pig, which stands at -120,130. It
    // comes last so that grass and daisies do not cover it.
    const Art base{
        Landscape(Sky, White, Hills(Gold), Lime, Clay),
        Fence(21, Wood).Scaled(0.6).At(30, 478),
        Tufts(Green),
        Daisies(),
        Flat(Puff(-120, 140, 100, 30, 9), Wood),
    };
    // The hen shares a stage with its hay bale and can only go on after it: 0,70 on the bale at
    // 396,142 gives 396,212. The bird, in the last stage, sits on a tree from the first, at
    // -40,768. The sheep, clouds and chicks come in pairs with the same name and art, and the
    // goose is the duck drawing in white.
    return {
        "farm",
        "Buttercup Farm",
        {Butter.Light(0.3), Orange.Light(0.35), Duck(White)},
        base,
        {
            {
                {"barn", Barn(), {-320, 450}},
                {"windmill", Windmill(), {370, 470}},
                {"tree", FruitTree(Orange), {-40, 484}},
                {"tractor", Tractor(Teal), {280, 296}},
                {"sun", Sun(), {170, 950}},
            },
            {
                {"cow", Cow(), {-350, 250}},
                {"sheep", Sheep(), {50, 230}},
                {"sheep", Sheep(), {-110, 330}},
                {"pig", Pig(), {-120, 130}},
                {"hay", HayBale(), {396, 142}},
                {"hen", Hen(White).Flipped(), {0, 70}, "hay"},
            },
            {
                {"scarecrow", Scarecrow(), {164, 480}},
                {"churn", MilkChurn(), {-400, 110}},
                {"cloud", Cloud(), {-130, 960}},
                {"cloud", Cloud(), {-300, 810}},
                {"pumpkin", Pumpkin(), {-300, 100}},
                {"butterfly", Butterfly(Gold), {270, 800}},
            },
            {
                {"chick", Chick(), {260, 110}},
                {"chick", Chick(), {170, 100}},
                {"goose", Duck(White), {40, 100}},
                {"bird", Bird(Coral), {0, 284}, "tree"},
            },
        },
    };
}

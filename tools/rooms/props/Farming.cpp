/*
 * Draws farm props, painting from back to front. Symmetrical things are given as one half and
 * mirrored, and patterns are drawn larger than the shape they fill and trimmed to it. Turning or
 * repeated parts are built about their own origin first and put in place afterwards.
 */
#include "tools/rooms/props/Farming.h"

#include "tools/rooms/props/Faces.h"

Art Barn() {
    // A single door, x 0 to 68, is mirrored into two that meet in the middle. The white roof edge
    // follows the gable and covers the boards' rim.
    return {
        Striped(Symmetric("126,0 126,150 84,228 0,268"), Red, Red.Light(0.12), 18),
        Rod("-134,140 -88,232 0,274 88,232 134,140", White, 13),
        Pair({Solid(Box(34, 0, 68, 120, 0), Red.Dark()), Rod("5,6 63,114", White, 3), Rod("63,6 5,114", White, 3),
              Rod(Box(34, 5, 60, 112, 0), White, 4)}),
        Solid(Arch(0, 158, 58, 62), Walnut.Dark(0.4)),
        Solid(Dome(0, 158, 56, 24), Butter),
    };
}

Art Windmill() {
    const Art sail{Striped(Box(15, 24, 30, 70, 2), White, Sand, 9, 90), Rod("0,0 0,94", Walnut, 3)};
    // Four sails at 90 degrees fill the circle. They spin about the hub, which is then raised to
    // 178; a sail is 94 long, so its tip passes 84 above the ground.
    return {
        Solid(Taper(0, 0, 124, 74, 166), Cream),
        Solid(Arch(0, 0, 38, 58), Teal),
        Solid(Dome(0, 162, 92, 54), Red),
        Art{Fan(sail, 4, 90), Solid(Disc(0, 0, 11), Gold)}.Moving(Motion::Spin).At(0, 178),
    };
}

Art Tractor(Colour paint) {
    // The centre is as high as the radius, so wheels of any size stand on the same ground: 54 and
    // 34 both touch y 0.
    const auto wheel = [](double radius) {
        return Art{Solid(Puff(0, radius, radius - 4, radius - 4, 14), Slate),
                   Solid(Disc(0, radius, radius * 0.52), Gold), Dot(0, radius, 6)};
    };
    return {
        Rod("66,100 66,148 76,156", Steel, 7),
        Solid(Box(-46, 70, 96, 104, 10), paint),
        Solid(Box(-44, 112, 68, 50), Sky),
        Solid(Box(-46, 170, 118, 15), Cream),
        Solid(Box(44, 42, 124, 66, 18), paint),
        Row(Line("0,70 0,94"), 3, 13).At(62, 0),
        wheel(54).At(-58, 0),
        wheel(34).At(70, 0),
    };
}

Art HayBale() {
    return {Solid(Box(0, 0, 128, 70, 14), Butter),
            Scatter(Line("-9,0 9,0", Gold.Dark(0.1)), "-48,22 -48,50 -4,16 6,36 -6,54 48,30"),
            Pair(Solid(Box(30, 0, 8, 70, 1), Clay))};
}

Art Scarecrow() {
    const Art straw = Solid(Star(0, 0, 17, 6, 0.5), Butter);
    // Tufts of straw go in before the shirt and stick out at the cuffs and the hem; the sleeves
    // end at 66 and the tufts sit at 72. The hat's brim is last and hides the foot of its crown.
    return {
        Rod("0,6 0,90", Walnut, 8),
        Scatter(straw, "-72,126 72,126 -18,62 18,62"),
        Striped(Symmetric("32,64 28,110 66,112 66,140 0,144"), Blue, Blue.Light(), 11),
        Solid(Disc(0, 166, 28), Sand),
        Face(0, 164, 11),
        Solid(Taper(0, 186, 52, 34, 34, 9), Wood),
        Solid(Box(0, 181, 96, 12), Wood),
    };
}

Art MilkChurn() {
    // The blue band is 70 wide on a body of 60, and Painted trims it to the churn.
    return {Pair(Rod("22,72 Q 46,70 32,48", Steel, 2)),
            Painted(Symmetric("30,0 30,58 17,76 17,88"), Steel, Flat(Box(0, 20, 70, 18, 0), Blue)),
            Solid(Box(0, 84, 48, 13), Steel)};
}

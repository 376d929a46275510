/*
 * Builds sea creatures and plants as layered Art, from back to front, with faces and eyes near the
 * end. Limbs are mostly drawn once and then mirrored, fanned or copied at another size. Creatures
 * that float, such as the jellyfish and pufferfish, are drawn around the origin and reach below
 * it, so they need placing higher up than those that stand on y = 0.
 */
#include "tools/rooms/props/SeaLife.h"

#include "tools/rooms/props/Faces.h"

Art Crab() {
    // The claw swings about 30, 34, where its arm starts. It gets its motion before Pair mirrors
    // it, so that the pivot belongs to one claw and not to both.
    const Art claw{Rod("30,34 Q 52,38 52,58", Red, 4),
                   Solid(Path("52,54 C 28,56 32,84 44,90 52,72 62,88 C 76,80 74,56 52,54 Z"), Red)};
    return {Pair({Rod("26,20 Q 50,22 52,6", Red, 3), Rod("20,14 Q 34,14 34,4", Red, 3)}),
            Pair(claw.Moving(Motion::Swing, 30, 34)), Solid(Oval(0, 32, 38, 25), Coral), Face(0, 34, 13)};
}

// The five dots are 72 degrees apart, as are the arms, so one dot falls on each. The turn comes
// after everything is joined, which keeps dots and face in line with the arms.
Art Starfish(Colour skin) {
    return Art{Solid(Star(0, 0, 44, 5, 0.5), skin), Fan(Dot(0, 26, 2.5, White), 5, 72), Face(0, 1, 8)}.Turned(12).At(
        0, 38);
}

Art Whale() {
    // The negative height turns the drop over, from 44 down to 0, so the three jets spread from
    // their lower ends at -42, 0 and 42 degrees. That shared point is then moved to the top of the
    // head, and is the pivot too.
    const Art spout = Fan(Solid(Drop(0, 44, 20, -44), Sky.Light()), 3, 42);
    return {
        spout.At(-30, 96).Moving(Motion::Flicker, -30, 96),
        Painted(Path("-20,0 C -110,0 -104,96 -30,96 C 24,96 30,44 56,50 Q 68,56 66,72 Q 44,80 48,104 Q 66,102 76,90 Q "
                     "88,102 106,98 Q 106,76 86,70 C 86,20 50,0 -20,0 Z"),
                Blue, Flat(Oval(-34, 0, 66, 26), White)),
        Face(-42, 50, 20),
    };
}

Art Octopus(Colour skin) {
    // Three arms for the right side; mirrored they make six. The body is listed after them and
    // hides their upper ends.
    const Art arms{Rod("26,60 C 50,24 84,34 76,62", skin, 15), Rod("18,56 C 24,10 52,2 60,18", skin, 15),
                   Rod("6,56 Q 6,20 18,12", skin, 15)};
    return Art{Pair(arms), Solid(Oval(0, 92, 50, 48), skin), Scatter(Dot(0, 0, 6, skin.Light()), "-24,118 -6,126"),
               Face(0, 84, 19)}
        .Moving(Motion::Breathe);
}

// The tentacles run down from 0 to -62, so the drawing lies on both sides of the origin. The bell
// follows and covers their tops.
Art Jellyfish(Colour skin) {
    const Art jelly{Row(Rod("0,0 C -14,-22 14,-40 0,-62", skin.Light(), 4), 3, 23),
                    Solid(Symmetric("0,-6 Q 12,-8 18,0 Q 34,-12 44,2 C 46,36 24,52 0,52"), skin), Face(0, 22, 14)};
    return jelly.Moving(Motion::Bob);
}

Art Turtle() {
    // Grows upward from the origin, so turns of 120 and 150 degrees point it down and back. The
    // first copy lies behind the shell and is still; the second lies in front and swings about its
    // root.
    const Art flipper = Solid(Leaf(0, 0, 28, 54), Lime);
    return {
        flipper.Turned(120).At(-34, 8),
        Solid(Oval(68, 20, 27, 22), Lime),
        Eye(76, 25),
        Dot(68, 12, 5, Pink),
        Painted(Dome(0, 4, 112, 60), Pine, Scatter(Flat(Star(0, 0, 15, 3, 1), Green), "-30,22 0,42 30,22")),
        Solid(Box(0, -4, 120, 14, 7), Sand),
        flipper.Turned(150).At(28, 4).Moving(Motion::Swing, 28, 4),
    };
}

// The spiky star lies behind the head, a disc of 22 against its 32, so only the points show as a
// crest. The stripes fall at 56, 67 and 78.
Art Seahorse() {
    const Art seahorse{
        Solid(Poly("-10,70 -44,88 -42,50 -10,56"), Coral),
        Solid(Star(-4, 118, 32, 8, 0.66), Coral),
        Rod("-4,50 C -18,20 -6,0 12,4 C 26,10 18,28 8,22", Gold, 8),
        Solid(Oval(4, 68, 22, 32), Gold),
        Rod("14,110 42,104", Gold, 9),
        Solid(Disc(2, 114, 22), Gold),
        Stack(Line("10,56 22,56", Clay), 3, 11),
        Eye(8, 117),
    };
    return seahorse.Moving(Motion::Bob);
}

Art Pufferfish() {
    // The star's inner corners are at 52 * 0.74, about 38.5, inside the disc of 40 drawn over it,
    // so only the 14 tips show as spines. A smaller disc or a larger ratio would bare the corners.
    // The belly is wider than the disc and is trimmed to it.
    const Art fish{
        Solid(Poly("34,0 76,26 68,0 76,-26"), Coral),
        Solid(Star(0, 0, 52, 14, 0.74), Sand),
        Painted(Disc(0, 0, 40), Wood, Flat(Oval(0, -30, 48, 26), Cream)),
        Solid(Poly("12,-4 32,6 30,-18"), Coral),
        Eye(-18, 12),
        Solid(Oval(-41, -4, 6, 8), Coral),
    };
    return fish.Moving(Motion::Breathe);
}

// The ribs start 20 out from the fan's centre at 0, 20, so the upright one runs from 40 to 82. The
// pearl hides their inner ends, and the lower shell, listed last, covers the foot of the pearl.
Art Clam(Colour shell) {
    return {
        Solid(Puff(0, 54, 44, 36, 11), shell),
        Fan(Line("0,20 0,62", shell.Dark()), 5, 20).At(0, 20),
        Solid(Disc(0, 40, 17), White),
        Solid(Symmetric("20,0 Q 52,6 58,30 Q 30,22 0,26"), shell),
    };
}

// One closed outline. The adjacent strings are joined with nothing between them, so the space that
// ends each piece matters: without it "40,130" and "58,130" would run together as one number.
Art BranchCoral(Colour polyp) {
    return Solid(
        Path("-14,0 -14,34 Q -64,44 -62,96 C -60,110 -42,110 -42,96 Q -40,66 -14,62 -14,104 Q -34,114 -32,136 C "
             "-30,148 -16,146 -14,136 Q -12,126 -4,126 0,152 C 4,166 22,162 20,148 14,84 Q 38,90 38,116 C 40,130 "
             "58,130 58,114 Q 58,66 14,56 14,44 Q 40,44 46,56 C 54,66 68,56 62,46 Q 48,22 14,22 14,0 Z"),
        polyp);
}

Art TubeSponge(Colour skin) {
    // Each tube is drawn from its foot, with its dark opening 11 below the top: 101 on the one of
    // 112. The lambda holds skin by reference, which is fine while it is used only within this
    // call.
    const auto tube = [&](double height) {
        return Art{Solid(Taper(0, 0, 22, 40, height, 9), skin), Flat(Oval(0, height - 11, 11, 5), skin.Dark(0.45))};
    };
    return {tube(112), tube(80).Turned(18).At(-14, 2), tube(64).Turned(-20).At(14, 2)};
}

Art Kelp() {
    // The three blades are one shape, varied by size, turn and a flip. The flip comes before the
    // turn, as flipping afterwards would reverse the lean. All grow from near the origin, which is
    // why the sway needs no pivot.
    const Art blade = Solid(
        Path("-6,0 C -34,50 16,70 -12,120 C -28,156 -6,190 10,214 C 4,176 34,160 20,118 C 44,66 -2,46 10,0 Z"), Green);
    return Art{blade.Scaled(0.7).Turned(18).At(-12, 0), blade.Scaled(0.8).Flipped().Turned(-16).At(12, 0), blade}
        .Moving(Motion::Sway);
}

/*
 * Builds small animals as layered Art standing on y 0, apart from the butterfly, which is centred
 * on its origin. Symmetrical animals describe their right half and mirror it, while those seen
 * from the side are written out whole. Limbs and tails are leaves that rise from their own origin,
 * so they are turned first and then moved to the joint. Eyes come from Faces.h.
 */
#include "tools/rooms/props/Wildlife.h"

#include "tools/rooms/props/Faces.h"

Art Bird(Colour feathers) {
    // The wing leaf points up until the turn of 96 degrees lays it back towards the tail. At puts
    // its root at 4,30 and the swing pivots on the same point, so those two pairs of numbers must
    // stay equal.
    return {
        Row(Line("0,0 0,14"), 2, 12),
        Solid(Poly("26,50 44,43 26,36", 2), Gold),
        Solid(Path("-44,46 Q -24,36 -12,42 C -10,72 34,72 32,38 C 30,0 -34,0 -44,46 Z"), feathers),
        Flat(Oval(13, 26, 13, 11), Cream),
        Eye(17, 48),
        Solid(Leaf(0, 0, 20, 32), feathers.Dark(0.15)).Turned(96).At(4, 30).Moving(Motion::Swing, 4, 30),
    };
}

Art Butterfly(Colour wing) {
    // Only one side is drawn; the body is listed after the mirrored pair and hides the seam at x
    // 0.
    const Art half{
        Line("0,14 Q 4,30 12,34"),
        Solid(Path("0,0 C 46,0 34,-46 0,-14 Z"), wing.Light()),
        Solid(Path("0,6 C 30,60 70,2 0,-4 Z"), wing),
        Dot(25, 16, 6, White),
    };
    return Art{Pair(half), Solid(Oval(0, 0, 5, 20), Walnut)}.Turned(-16).Moving(Motion::Bob);
}

Art Duck(Colour feathers) {
    return {
        Solid(Oval(44, 54, 15, 7), Orange),
        Solid(Path("-48,46 Q -26,32 -6,38 26,40 C 52,26 40,0 14,0 -14,0 C -40,0 -48,24 -48,46 Z"), feathers),
        Solid(Disc(18, 60, 23), feathers),
        Line("-24,26 Q -12,6 8,20"),
        Eye(25, 65),
        Dot(17, 53, 5, Pink),
    };
}

Art Frog() {
    return {
        Pair({Solid(Oval(30, 14, 16, 14), Pine), Solid(Disc(18, 54, 13), Green)}),
        Solid(Oval(0, 28, 34, 28), Green),
        Flat(Dome(0, 3, 36, 22), Cream),
        Pair({Dot(18, 56, 8, White), Eye(18, 56), Dot(22, 36, 5, Pink)}),
        Line("-11,38 Q 0,28 11,38"),
    };
}

Art Snail(Colour shell) {
    // The stalks fan out from a shared root, which is moved to 36,40 inside the head. The body
    // comes next and hides that root.
    return {
        Fan({Line("0,0 0,22"), Dot(0, 23, 4)}, 2, 36).At(36, 40),
        Solid(Path("-50,0 30,0 C 58,4 56,48 36,48 Q 22,48 20,20 Q -30,22 -50,0 Z"), Sand),
        Solid(Disc(-8, 38, 29), shell),
        Line("-8,38 C 2,42 -6,56 -16,48 C -30,34 -10,16 4,26 Q 16,38 8,54"),
        Eye(40, 33),
    };
}

Art Hedgehog() {
    // Within keeps only the part of the spiky star above y 6, which gives a flat belly. Uncut, the
    // star would reach down to 22 - 54 = -32.
    return {
        Row(Solid(Oval(0, 6, 10, 6), Sand), 2, 44),
        Solid(Within(Star(-6, 22, 54, 15, 0.8), Box(0, 6, 200, 100, 0)), Walnut),
        Scatter(Line("0,0 -8,8", Sand), "-30,22 -22,42 -4,50 -6,24"),
        Solid(Path("16,8 Q 8,40 28,46 Q 42,30 62,24 Q 54,4 16,8 Z"), Cream),
        Dot(61, 24, 5),
        Eye(34, 27),
    };
}

Art Owl(Colour feathers) {
    // The highlight is inside Pair, so 13,71 is mirrored to -13,71 and both glints lie on the beak
    // side of their pupils. The wings are turned by -172 to hang down from 33,58.
    return {
        Solid(Symmetric("0,2 C 50,0 44,56 36,76 38,104 16,92 0,94"), feathers),
        Flat(Oval(0, 28, 22, 22), Cream),
        Scatter(Line("-5,2 0,-3 5,2", Wood), "-9,34 9,34 0,20"),
        Pair({Solid(Leaf(0, 0, 20, 46), feathers.Dark()).Turned(-172).At(33, 58), Solid(Disc(16, 68, 15), White),
              Dot(15, 68, 7), Dot(13, 71, 2.4, White), Solid(Oval(13, 3, 9, 5), Gold)}),
        Solid(Poly("-6,60 6,60 0,47", 2), Gold),
    };
}

Art Fox() {
    // The white box starts at 70 and the leaf ends at 104, so only the tip is white. The tail's
    // sway pivots on 18,4, the same point its root is moved to.
    const Art tail = Painted(Leaf(0, 0, 54, 104), Orange, Flat(Box(0, 70, 80, 50, 0), White));
    return {
        tail.Turned(-38).At(18, 4).Moving(Motion::Sway, 18, 4),
        Solid(Symmetric("24,0 C 46,4 32,56 18,76"), Orange),
        Flat(Drop(0, 72, 32, -50), White),
        Pair({Solid(Dome(13, 0, 22, 18), Walnut), Solid(Poly("8,114 38,148 40,98"), Orange),
              Flat(Poly("22,118 34,134 35,112", 2), Cream)}),
        Painted(Symmetric("0,64 Q 30,68 52,90 C 36,112 26,124 0,124"), Orange, Pair(Flat(Oval(30, 72, 30, 22), White))),
        Pair(Eye(17, 96)),
        Dot(0, 75, 5.5),
    };
}

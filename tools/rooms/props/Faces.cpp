/*
 * Draws the features of faces. Whole faces are built about x 0, mirrored by Pair, and only then
 * moved to x, y; moving first would mirror them about the wrong line.
 */
#include "tools/rooms/props/Faces.h"

Art Eye(double x, double y) { return {Dot(x, y, 4.6), Dot(x - 1.2, y + 1.6, 1.5, White)}; }

Art Face(double x, double y, double spread) {
    const Art face{Pair({Flat(Oval(spread + 6, -7, 6, 4), Rose.Faded(0.65)), Eye(spread, 2)}),
                   Line("-4,-5 Q 0,-10 4,-5", Ink, 2.5)};
    return face.At(x, y);
}

Art SleepingFace(double x, double y, double spread) {
    const Art half{Flat(Oval(spread + 6, -9, 6, 4), Rose.Faded(0.65)), Line("-6,2 Q 0,-5 6,2").At(spread, 0)};
    return Art{Pair(half), Dot(0, -6, 3)}.At(x, y);
}

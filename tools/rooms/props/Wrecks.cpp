/*
 * Builds sunken objects and a submarine as layered Art, where later entries cover earlier ones.
 * The anchor and jar are drawn upright and tilted as a whole at the end, so their coordinates stay
 * symmetrical about x 0.
 */
#include "tools/rooms/props/Wrecks.h"

Art TreasureChest() {
    // The treasure is listed between the open lid and the box, so the box, up to 66, hides the
    // lower part of the gold.
    return {
        Solid(Arch(0, 56, 128, 76), Walnut.Dark()),
        Solid(Puff(0, 70, 50, 22, 10), Gold),
        Scatter(Dot(0, 0, 5, Butter.Light()), "-30,80 -6,90 34,76"),
        Solid(Star(16, 88, 14, 2, 0.8), Red),
        Striped(Box(0, 0, 140, 66), Walnut, Walnut.Light(0.15), 16, 90),
        Pair(Solid(Box(50, 0, 16, 66, 2), Gold)),
        Solid(Box(0, 36, 26, 30), Gold),
        Dot(0, 50, 4.5),
    };
}

Art Anchor() {
    const Art anchor{
        Rod(Disc(0, 158, 15), Steel),
        Rod("0,14 0,138", Steel, 12),
        Rod("-34,116 34,116", Steel, 10),
        Rod("-58,52 C -44,0 44,0 58,52", Steel, 12),
        Pair(Solid(Poly("38,48 66,78 76,38"), Steel)),
    };
    return anchor.Turned(-12);
}

Art Submarine(Colour paint) {
    const Art porthole{Solid(Disc(0, 0, 19), White), Solid(Disc(0, 0, 12), Sky)};
    // The propeller is one blade copied at 180 degrees, turned, and moved to -122,0, where the
    // hull's outline begins. The hull and fin are listed after it and cover its hub.
    const Art submarine{
        Rod("10,70 10,104 32,104", Steel, 8),
        Solid(Box(4, 36, 74, 42, 12), Coral),
        Fan(Solid(Oval(0, 18, 9, 18), Coral), 2, 180).Turned(90).At(-122, 0),
        Solid(Poly("-112,36 -70,24 -70,-24 -112,-36"), Coral),
        Solid(Path("-122,0 C -80,66 112,76 112,0 C 112,-76 -80,-66 -122,0 Z"), paint),
        Row(porthole, 3, 50).At(14, 0),
    };
    return submarine.Moving(Motion::Bob);
}

Art Amphora() {
    const Art jar{
        Pair(Rod("14,100 C 52,110 52,84 34,70", Clay, 4)),
        Painted(Symmetric("16,0 C 52,40 48,76 14,90 22,114"), Clay, Row(Flat(Star(0, 56, 9, 2, 0.9), Cream), 4, 19))};
    return jar.Turned(18);
}

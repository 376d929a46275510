/*
 * Draws the tops of houses at their final height, around y 890 and up. Each roof lists its parts
 * back to front: chimneys, poles or bushes first, so that the roof hides their feet, then the
 * body. The roofs other than the shop front share one eaves board, which covers the seam where the
 * roof begins.
 */
#include "tools/rooms/scenery/Roofs.h"

#include "tools/rooms/props/Plants.h"

namespace {

// The negative height makes the domes hang down. Alternate courses shift by 33, half the spacing,
// and rise 46, so the six courses start from y 942 to 1172; a much taller roof would need more.
Art Shingles(Colour tile) {
    const Art course = Row(Flat(Dome(0, 0, 62, -34), tile.Light(0.22)), 17, 66);
    return Stack({course, course.At(33, 46)}, 3, 92).At(0, 942);
}

Art Chimney() {
    return {
        Painted(Box(0, 0, 70, 150, 2), Clay,
                Scatter(Flat(Box(0, 0, 26, 12, 3), Clay.Light()), "-14,122 12,100 -10,78")),
        Solid(Box(0, 146, 88, 24), Cream),
    };
}

Art RoundWindow() {
    return {Solid(Disc(0, 0, 52), White), Solid(Disc(0, 0, 39), Butter), Rod("-39,0 39,0", White, 3),
            Rod("0,-39 0,39", White, 3)};
}

Art Eaves(Colour trim) { return Solid(Box(0, 872, 1028, 28, 12), trim); }

}  // namespace

Art GableRoof(Colour tile, Colour boards) {
    // The tiled band comes last because it covers the slanting edges of the boards and the ends of
    // the eaves.
    return {
        Chimney().At(290, 940),
        Striped(Poly("-470,890 470,890 0,1100", 0), boards, boards.Dark(0.08), 36),
        RoundWindow().At(0, 982),
        Eaves(White),
        Solid(Symmetric("0,1082 486,884 Q 520,878 512,914 18,1130 Q 8,1134 0,1134"), tile),
    };
}

Art TiledRoof(Colour tile, Colour trim) {
    const Art dormer{
        Solid(Symmetric("58,0 58,96 0,132"), trim),
        Solid(Arch(0, 14, 62, 78), Butter),
        Line("0,14 0,92"),
        Line("-31,50 31,50"),
        Solid(Symmetric("0,118 66,76 82,94 0,150"), tile.Dark()),
    };
    return {
        Chimney().At(-290, 964),
        Painted(Taper(0, 890, 1010, 760, 190, 14), tile, Shingles(tile)),
        Solid(Box(0, 1068, 790, 24, 12), tile.Dark()),
        Row(dormer, 2, 340).At(0, 906),
        Eaves(trim),
    };
}

Art TowerRoof(Colour tile, Colour trim) {
    // The pole starts at 1060, behind the roof whose tip is at 1092, so only its upper 40 units
    // show.
    return {
        Rod("0,1060 0,1132", trim, 4),
        Solid(Path("4,1132 Q 40,1136 84,1114 Q 40,1104 4,1100 Z"), trim),
        Painted(Symmetric("500,892 Q 160,930 0,1092"), tile, Shingles(tile)),
        RoundWindow().Scaled(0.85).At(0, 966),
        Eaves(trim),
    };
}

Art ShopFront(Colour cloth, Colour wall, const Art& emblem) {
    Art awning;
    for (int i = 0; i < 13; ++i) {
        // Thirteen stripes of 78 are centred on 0, from -468 to 468, and the even ones are cloth,
        // so both ends match.
        const double x = (i - 6) * 78;
        const Colour stripe = i % 2 ? White : cloth;
        awning += Solid(Dome(x, 892, 78, -32), stripe);
        // The top edge narrows to 0.92 of the bottom: 1014 becomes about 933, the same figures as
        // the clear outline laid over all the stripes below.
        awning += Flat(Shape::Through({{x - 39, 892}, {x + 39, 892}, {(x + 39) * 0.92, 980}, {(x - 39) * 0.92, 980}}),
                       stripe);
    }
    return {
        Pair(Bush(Green, Pink).Scaled(0.8).At(330, 1030)),
        Solid(Box(0, 940, 940, 90), wall),
        Solid(Box(0, 1020, 976, 24, 10), Cream),
        awning,
        Solid(Taper(0, 892, 1014, 933, 88, 0), Clear),
        Solid(Oval(0, 1050, 130, 80), wall),
        Solid(Oval(0, 1050, 113, 64), Cream),
        emblem.At(0, 1008),
    };
}

Art GlassRoof(Colour frame) {
    // The crossbar's ends are set by hand to meet the dome at y 1000, so they must move if the
    // dome's size changes. The knob covers the point where the ribs meet.
    return {
        Painted(Dome(0, 890, 960, 226), Sky,
                Row(Flat(Poly("-60,890 -20,890 120,1120 80,1120", 0), White.Faded(0.4)), 4, 230)),
        Pair({Rod("150,890 Q 130,1050 0,1114", frame), Rod("320,890 Q 280,1080 0,1114", frame)}),
        Rod("-416,1000 416,1000", frame),
        Rod(Dome(0, 890, 960, 226), frame, 14),
        Solid(Disc(0, 1118, 19), Gold),
        Eaves(frame),
    };
}

/*
 * Builds crockery and food as layered Art standing on y 0. A container is listed after its
 * contents where it must hide their lower parts, and handles and spouts come before the body that
 * covers their ends. Hot items add Steam from Weather.h as their first entry, raised to start
 * above the rim or crust, and the fruit bowl reuses Apple.
 */
#include "tools/rooms/props/Tableware.h"

#include "tools/rooms/props/Weather.h"

Art Teapot(Colour glaze) {
    return {
        Rod("-30,48 C -66,58 -62,14 -30,18", glaze, 5),
        Solid(Path("30,14 Q 54,18 56,44 66,56 52,58 Q 44,38 30,40 Z"), glaze),
        Solid(Disc(0, 74, 7), Gold),
        Solid(Dome(0, 56, 44, 14), glaze.Light()),
        Painted(Symmetric("22,0 C 48,12 44,48 22,58"), glaze,
                Scatter(Dot(0, 0, 5, White), "-22,34 0,42 20,32 -8,20 12,14")),
    };
}

Art Cup(Colour glaze) {
    return {
        Steam().At(0, 52),
        Rod("22,36 C 48,40 44,14 18,17", glaze, 3),
        Solid(Symmetric("12,6 Q 30,14 28,44"), glaze),
        Flat(Heart(-2, 16, 20), White),
        Solid(Taper(0, 0, 48, 72, 9, 4), White),
    };
}

Art Jar(Colour contents, Colour lid) {
    return {Solid(Box(0, 0, 50, 56, 13), contents), Solid(Oval(0, 26, 15, 12), Cream), Dot(0, 26, 5, contents),
            Striped(Box(0, 52, 50, 15, 4), lid, White, 7)};
}

Art Apple(Colour skin) { return {Line("0,28 3,40"), Solid(Symmetric("0,2 C 22,-8 28,42 0,31"), skin)}; }

Art FruitBowl(Colour glaze) {
    // The fruit comes first so that the bowl hides its undersides. The bowl hangs from its rim at
    // 42 down to 42 - 36 = 6 and so overlaps the foot, whose top is at 10.
    return {
        Solid(Path("6,40 Q 40,44 46,84 54,84 Q 66,40 26,26 Z"), Butter),
        Apple(Lime).At(-2, 44),
        Apple(Red).At(-28, 30),
        Solid(Disc(16, 46, 17), Orange),
        Solid(Box(0, 0, 44, 10, 3), glaze),
        Painted(Dome(0, 42, 110, -36), glaze, Flat(Box(0, 26, 120, 7, 0), White)),
    };
}

Art Cake(Colour icing) {
    // The drops start at 84, but the icing listed after them peaks at 88, so their bases look sunk
    // into it.
    return {
        Solid(Symmetric("26,0 Q 8,8 8,24"), White),
        Painted(Box(0, 28, 96, 54, 8), Sand, Flat(Box(0, 40, 100, 9, 0), Walnut)),
        Row(Solid(Drop(0, 84, 20, 24), Red), 3, 28),
        Solid(Symmetric("0,60 Q 10,60 13,68 Q 24,52 34,68 Q 52,52 51,76 Q 50,88 38,88"), icing),
        Solid(Box(0, 20, 120, 10), White),
    };
}

Art Pie() {
    // Four strips 22 apart are copied at two angles 80 degrees apart to make the lattice. The
    // strips run from -60 to 60, longer than the filling is at either angle, so Painted's outline
    // trims their ends and no gaps show.
    return {
        Steam().At(0, 58),
        Painted(Dome(0, 22, 96, 30), Red, Fan(Row(Flat(Box(0, -60, 7, 120, 0), Sand), 4, 22), 2, 80).At(0, 30)),
        Solid(Taper(0, 0, 80, 102, 22), Steel),
        Solid(Puff(0, 23, 50, 4, 14), Sand),
    };
}

Art Loaf() {
    return {Solid(Path("-44,0 C -66,20 -36,52 0,52 C 36,52 66,20 44,0 Z"), Wood),
            Row(Line("-5,24 6,42", Cream, 6), 3, 24)};
}

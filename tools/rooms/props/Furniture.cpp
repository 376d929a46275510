/*
 * Draws furniture, mostly from the feet up, with later parts covering the joins of earlier ones.
 * Two private helpers are shared: Feet goes first under the sofa, armchair, pouf and drawers, and
 * Drawer is repeated up the chest. Surfaces that carry other props end at an exact height, since
 * plans use that number as an offset; a change to a top has to be carried through to the plans.
 */
#include "tools/rooms/props/Furniture.h"

namespace {

// `spread` is the distance of each foot from the middle. Feet are 26 high, so a body has to start
// below that to hide their tops; the ones here start between 14 and 20.
Art Feet(double spread) { return Pair(Solid(Taper(spread, 0, 10, 18, 26, 3), Walnut)); }

Art Drawer(double y, double width, double height, Colour paint) {
    return {Solid(Box(0, y, width, height), paint.Light(0.25)), Solid(Disc(0, y + height / 2, 5), Gold)};
}

}  // namespace

Art Sofa(Colour cloth, Colour cushion) {
    return {
        Feet(112),
        Pair({Solid(Box(58, 60, 118, 100, 32), cloth), Dot(58, 128, 4, cloth.Dark())}),
        Solid(Box(0, 20, 260, 40, 12), cloth.Dark(0.1)),
        Pair(Solid(Box(55, 48, 110, 34, 14), cloth.Light(0.2))),
        Striped(Box(0, 0, 54, 52, 12), cushion, White, 8).Turned(-12).At(-80, 80),
        Pair(Solid(Box(124, 20, 42, 92, 20), cloth)),
    };
}

Art Armchair(Colour cloth) {
    return {
        Feet(54),
        Solid(Arch(0, 50, 124, 130), cloth),
        Scatter(Dot(0, 0, 4, cloth.Dark()), "-24,140 24,140 0,116"),
        Solid(Box(0, 20, 130, 38, 12), cloth.Dark(0.1)),
        Solid(Box(0, 48, 108, 32, 14), cloth.Light(0.3)),
        Pair(Solid(Box(66, 20, 36, 86, 18), cloth)),
    };
}

Art Table(double width, double height, Colour wood) {
    // The legs follow the width and splay out by 12: a table 290 by 140 has its right leg from
    // 117,124 to 129,8. Below a width of 56 their tops would cross over. The board starts 17 under
    // `height` and is 17 thick, so its top is exactly at `height`.
    return {
        Pair(Rod(Segment({width / 2 - 28, height - 16}, {width / 2 - 16, 8}), wood.Dark(), 10)),
        Solid(Box(0, height - 32, width - 36, 22), wood.Dark(0.1)),
        Solid(Box(0, height - 17, width, 17, 8), wood),
    };
}

Art PedestalTable(double width, Colour top, Colour leg) {
    // The leg runs on to 100, behind a top that starts at 94.
    return {Solid(Symmetric("38,0 Q 36,14 8,20 6,60 Q 16,70 6,80 10,100"), leg), Solid(Box(0, 94, width, 16, 8), top)};
}

Art Chair(Colour wood, Colour cushion) {
    return {
        Rod("-32,30 32,30", wood, 4),
        Rod("30,64 36,6", wood, 8),
        Rod("-36,6 -30,64 Q -30,110 -42,156", wood, 8),
        Solid(Box(0, 0, 18, 58, 9), cushion).Turned(9).At(-24, 100),
        Solid(Box(4, 66, 70, 18, 9), cushion),
        Solid(Box(2, 58, 82, 13), wood),
    };
}

Art Stool(Colour seat) {
    return {Rod("-26,30 26,30", Wood, 4), Pair(Rod("20,76 32,6", Wood, 7)), Solid(Box(0, 70, 80, 20, 10), seat)};
}

Art Pouf(Colour cloth) {
    return {Feet(34), Striped(Box(0, 18, 104, 46, 22), cloth, cloth.Light(0.3), 11), Solid(Box(0, 16, 108, 11), Gold)};
}

Art Drawers(double width, int count, Colour paint) {
    // With three drawers the body runs from 14 to 142 and the top from 137 to 150, overlapping by
    // 5 whatever the count.
    return {
        Feet(width / 2 - 18),
        Solid(Box(0, 14, width, count * 42 + 2), paint),
        Stack(Drawer(23, width - 22, 30, paint), count, 39),
        Solid(Box(0, count * 42 + 11, width + 14, 13), Wood),
    };
}

Art Books(Colour first, Colour second, Colour third) {
    const auto book = [](double width, double height, Colour cover) {
        return Art{Solid(Box(0, 0, width, height, 3), cover), Flat(Box(0, height - 18, width - 6, 6, 0), Cream)};
    };
    // The upright books touch: 20, 18 and 22 wide, they cover -46 to -26, -26 to -8 and -8 to 14.
    // Turning the last by 20 degrees lowers one corner by about 3, and the lift of 3 makes up for
    // it.
    return {book(20, 58, first).At(-36, 0), book(18, 48, second).At(-17, 0), book(22, 54, third).At(3, 0),
            book(17, 52, first.Light()).Turned(20).At(40, 3)};
}

Art BookPile(Colour first, Colour second, Colour third) {
    const auto book = [](double width, Colour cover) {
        // The pages sit 7 off centre, leaving a broad spine on the left and 2 on the right;
        // Flipped swaps the sides.
        return Art{Solid(Box(0, 0, width, 22), cover), Flat(Box(7, 6, width - 18, 10, 2), Cream)};
    };
    return {book(96, first), book(82, second).Flipped().At(-5, 22), book(72, third).At(4, 44)};
}

Art Bookcase(Colour wood, Colour first, Colour second) {
    // The three openings start at 18, 97 and 176, and the things inside use the same numbers. A
    // new step has to be carried over to them.
    return {
        Solid(Box(0, 0, 150, 256), wood),       Stack(Solid(Box(0, 18, 122, 66, 3), wood.Dark(0.4)), 3, 79),
        Books(first, Gold, second).At(-6, 176), Books(second, Cream, first).Flipped().At(6, 97),
        Solid(Box(-24, 18, 58, 42), Sand),      Line("-34,46 -14,46"),
        Solid(Disc(32, 38, 19), first),         Solid(Box(0, 250, 168, 16), wood),
    };
}

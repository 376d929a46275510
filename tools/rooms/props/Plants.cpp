/*
 * Builds plants as layered Art, from back to front. Blossom, Pot, VeinedLeaf and Tulip are the
 * shared parts, drawn from the origin so that callers can scale, fan and place them. Stems and
 * leaves are listed before the pot or vase, whose rim hides where they start. Swaying parts pivot
 * at their root or hanging point.
 */
#include "tools/rooms/props/Plants.h"

Art Blossom(Colour petal, double radius) {
    return {Solid(Puff(0, 0, radius * 0.76, radius * 0.76, 6), petal), Solid(Disc(0, 0, radius * 0.34), Gold)};
}

// The rim runs from 38 to 55, and what grows in the pot should start behind it. Scaled by 0.75 it
// covers about 28 to 41, which is why Succulent roots its leaves at 34. A new scale needs a new
// root height.
Art Pot(Colour clay) { return {Solid(Taper(0, 0, 46, 62, 44), clay), Solid(Box(0, 38, 72, 17), clay.Light(0.2))}; }

// The vein ends at 0.72 of the height, short of the tip: a leaf of 84 has it from 6 to about 60.
Art VeinedLeaf(Colour green, double width, double height) {
    return {Solid(Leaf(0, 0, width, height), green), Line(Segment({0, 6}, {0, height * 0.72}), green.Light(0.45))};
}

Art LeafyPlant(Colour clay) {
    // The stalk runs 4 into the leaf so that no gap shows when the frond is turned.
    const auto frond = [](Colour green, double stalk) {
        return Art{Rod(Segment({0, 0}, {0, stalk + 4}), green, 2), VeinedLeaf(green, 56, 84).At(0, stalk)};
    };
    // Listed from the tallest at the back to the shortest in front. The fans lean 25 and 52
    // degrees to each side, about the root that is then raised to 56.
    const Art leaves{frond(Pine, 84), Fan(frond(Green, 56), 2, 50), Fan(frond(Pine, 20), 2, 104), frond(Lime, 14)};
    return {leaves.At(0, 56).Moving(Motion::Sway, 0, 56), Pot(clay).Scaled(1.25)};
}

// Four back leaves stand at 18 and 54 degrees either side, three front ones at 0 and 34, so the
// front row falls between those behind.
Art Succulent(Colour clay) {
    return {Fan(Solid(Leaf(0, 0, 22, 54), Pine), 4, 36).At(0, 34),
            Fan(Solid(Leaf(0, 0, 22, 46), Lime), 3, 34).At(0, 34), Pot(clay).Scaled(0.75)};
}

Art Cactus(Colour clay) {
    return {
        Rod("0,66 Q 32,62 32,96", Green, 15), Rod("0,80 Q -32,76 -32,106", Green, 15),
        Solid(Arch(0, 36, 36, 96), Green),    Line("0,56 0,116", Lime),
        Blossom(Rose, 14).At(8, 132),         Pot(clay).Scaled(0.85),
    };
}

Art Tulip(Colour petal) {
    return {Rod("0,0 0,60", Green, 3), Solid(Symmetric("0,54 C 22,54 22,76 17,94 7,83 0,96"), petal)};
}

Art VaseOfTulips(Colour glaze, Colour petal) {
    return {
        Fan(Solid(Leaf(0, 0, 18, 62), Green), 2, 96).At(0, 50),
        Art{Fan(Tulip(petal), 2, 50), Tulip(Butter).At(0, 8)}.At(0, 36),
        Painted(Symmetric("16,0 C 42,20 28,42 14,52 19,66"), glaze, Flat(Box(0, 18, 80, 10, 0), White)),
    };
}

Art HangingPlant(Colour clay) {
    const Art leaf = Solid(Leaf(0, 0, 20, 28), Green);
    // Two leaves, one to each side and 14 apart, repeat three times at steps of 26. The vine hangs
    // down from its own origin, so it can be shortened by scaling before it is moved to the pot's
    // edge.
    const Art vine{Line("0,0 0,-70"), Stack({leaf.Turned(125), leaf.Turned(-125).At(0, -14)}, 3, 26).At(0, -58)};
    // The cords meet at the origin, the point it hangs and sways from. The negative height turns
    // the dome over into a bowl, from -104 down to -152.
    const Art plant{
        Line("-38,-104 0,0 38,-104"),        Fan(Solid(Leaf(0, 0, 26, 50), Lime), 5, 34).At(0, -108),
        Solid(Dome(0, -104, 88, -48), clay), vine.At(-36, -106),
        vine.Scaled(0.75).At(38, -104),
    };
    return plant.Moving(Motion::Sway);
}

Art Bush(Colour green, Colour flower) {
    return {Solid(Puff(0, 44, 70, 36, 9), green),
            Scatter({Dot(0, 0, 8, flower), Dot(0, 0, 3, White)}, "-44,46 -14,66 6,32 40,54")};
}

Art Toadstool() {
    return {
        Solid(Taper(0, 0, 32, 22, 40, 10), Cream),
        Painted(Path("-36,32 C -50,36 -30,80 0,80 C 30,80 50,36 36,32 Z"), Red,
                {Dot(-18, 50, 7, White), Dot(4, 66, 6, White), Dot(20, 46, 6, White)}),
    };
}

Art FirTree(Colour needles) {
    // A tier is 118 high. At full size, 0.8 and 0.6 the tops come to 162, about 206 and about 243;
    // each next tier starts below the last one's top and covers it.
    const Art tier = Solid(Symmetric("0,0 Q 22,-10 38,4 Q 66,-8 88,10 Q 36,54 0,118"), needles);
    return {Solid(Box(0, 0, 30, 60), Walnut), tier.At(0, 44), tier.Scaled(0.8).At(0, 112), tier.Scaled(0.6).At(0, 172)};
}

Art FruitTree(Colour fruit) {
    // Written in the tree's own coordinates. Only the crown sways, about a point on the trunk at
    // 90, and its leaves, from about 108 up, cover the trunk's end at 130.
    const Art crown{
        Solid(Puff(0, 186, 100, 78, 11), Green),
        Scatter(Line("-12,0 Q 0,-12 12,0", Pine), "-34,168 44,214 -44,232 28,136"),
        Scatter(Solid(Disc(0, 0, 12), fruit), "-70,190 -12,228 10,182 66,170 -36,136"),
    };
    return {Solid(Symmetric("34,0 Q 14,20 18,130"), Walnut), crown.Moving(Motion::Sway, 0, 90)};
}

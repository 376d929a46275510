/*
 * Checks how shapes drawn early are trimmed by what later drawing covers. A test gathers covering
 * areas with Add or AddOpaque and then calls Cut, which changes the vertices and indices in place.
 * What is left is judged by its total area and number of quads, so the tests do not depend on how
 * the remainder is divided up. Shapes that cannot be cut exactly are expected to be kept whole or
 * dropped whole.
 */
#include "platform/render/backend/Occlusion.h"

#include <gmock/gmock.h>

#include "platform/render/Quad.h"

namespace {

struct Shape {
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;

    // An upright quad on the target, with the whole texture on it, darker towards its bottom.
    static Shape Square(SDL_FRect area, Uint8 top = 255, Uint8 bottom = 255) {
        const float right = area.x + area.w, low = area.y + area.h;
        return {{{{area.x, area.y}, {top, top, top, 255}, {0, 0}},
                 {{right, area.y}, {top, top, top, 255}, {1, 0}},
                 {{right, low}, {bottom, bottom, bottom, 255}, {1, 1}},
                 {{area.x, low}, {bottom, bottom, bottom, 255}, {0, 1}}},
                {std::begin(Quad::Indices), std::end(Quad::Indices)}};
    }
    // Shifts the two top corners alike, so the area stays 10000 for a square of 100 while the
    // sides are no longer upright.
    Shape Leaning(float shift) const {
        Shape leaning = *this;
        leaning.Vertices[0].position.x += shift;
        leaning.Vertices[1].position.x += shift;
        return leaning;
    }
    // One black corner makes the shade change across as well as downwards, unlike the top to
    // bottom shading of Square.
    Shape Uneven() const {
        Shape uneven = *this;
        uneven.Vertices[0].color = {0, 0, 0, 255};
        return uneven;
    }
    static Shape Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
        return {{{a, {255, 255, 255, 255}, {}}, {b, {255, 255, 255, 255}, {}}, {c, {255, 255, 255, 255}, {}}},
                {0, 1, 2}};
    }

    // Sums half the cross product of each triangle. The absolute value makes the winding
    // irrelevant, and triangles that overlap are counted twice, so a cut that drew a place twice
    // would show up.
    float Area() const {
        float area = 0;
        for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
            const SDL_FPoint a = Vertices[Indices[i]].position, b = Vertices[Indices[i + 1]].position,
                             c = Vertices[Indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

// Takes the shape by value, as Cut edits it and the cases share one square.
Shape CutUnder(Shape shape, std::initializer_list<SDL_FRect> areas) {
    Occlusion hidden;
    for (const SDL_FRect& area : areas) hidden.Add(area);
    hidden.Cut(shape.Vertices, shape.Indices);
    return shape;
}

}  // namespace

TEST(Occlusion, LeavesOutWhatLaterDrawingHidesAndCutsUprightQuadsToWhatShows) {
    const Shape square = Shape::Square({0, 0, 100, 100});
    struct Case {
        const char* name;
        Shape shape;
        std::initializer_list<SDL_FRect> areas;
        float shownArea;
        std::size_t quads;
    };
    // The hole of 70 x 70 takes 4900 from 10000 and leaves four quads around it. An area of 60 x
    // 60 is expected to hide nothing, and a strip 5 wide is not worth a cut.
    const Case cases[] = {
        {"hidden", square, {{-10, -10, 200, 200}}, 0, 0},
        {"half hidden", square, {{50, -10, 100, 200}}, 5000, 1},
        {"a hole", square, {{20, 20, 70, 70}}, 5100, 4},
        {"two areas", square, {{0, 0, 100, 50}, {0, 50, 100, 50}}, 0, 0},
        {"an area too small to count", square, {{0, 0, 60, 60}}, 10000, 1},
        {"a sliver is drawn twice rather than cut off", square, {{95, -10, 100, 200}}, 10000, 1},
        {"a leaning quad is only left out", square.Leaning(1), {{50, -10, 100, 200}}, 10000, 1},
        {"a hidden leaning quad", square.Leaning(1), {{-10, -10, 200, 200}}, 0, 0},
        {"uneven shading is not cut", square.Uneven(), {{50, -10, 100, 200}}, 10000, 1},
        {"a triangle is only left out", Shape::Triangle({0, 0}, {100, 0}, {0, 100}), {{50, -10, 100, 200}}, 5000, 0},
        {"a hidden triangle", Shape::Triangle({0, 0}, {100, 0}, {0, 100}), {{-10, -10, 200, 200}}, 0, 0},
    };
    for (const Case& c : cases) {
        const Shape shown = CutUnder(c.shape, c.areas);
        EXPECT_FLOAT_EQ(shown.Area(), c.shownArea) << c.name;
        // Zero stands for no count to check: a kept triangle has three indices, not six, and for
        // hidden shapes the area of 0 says enough.
        if (c.quads) {
            EXPECT_EQ(shown.Indices.size(), c.quads * 6) << c.name;
        }
    }
}

TEST(Occlusion, ACutKeepsTheTextureAndTheShadingInPlace) {
    const Shape shown = CutUnder(Shape::Square({0, 0, 100, 100}, 255, 55), {{-10, 50, 200, 100}});
    ASSERT_EQ(shown.Vertices.size(), 4u);
    // Halfway down, the shade from 255 to 55 is 155 and the texture is at 0.5; the right edge was
    // not cut and stays at 1.
    const SDL_Vertex& bottomRight = shown.Vertices[2];
    EXPECT_EQ(bottomRight.position.x, 100);
    EXPECT_EQ(bottomRight.position.y, 50);
    EXPECT_FLOAT_EQ(bottomRight.tex_coord.x, 1);
    EXPECT_FLOAT_EQ(bottomRight.tex_coord.y, 0.5f);
    EXPECT_EQ(bottomRight.color.r, 155);
}

TEST(Occlusion, KeepsTheLargestAreasAndTakesThemFromQuadsDrawnWithoutBlending) {
    Occlusion hidden;
    // Seventeen areas across the square, the one at its left the smallest: only that strip is drawn.
    hidden.Add({0, 0, 64, 100});
    // These sixteen join up from x = 64 to 1664 and measure 10100 to 11600, against 6400 for the
    // first. Sixteen are expected to be kept, which leaves the strip of 64 x 100 in sight.
    for (int i = 1; i < 17; ++i) hidden.Add({i * 100.0f - 36, 0, 100, 100.0f + i});
    Shape shape = Shape::Square({0, 0, 1600, 100});
    hidden.Cut(shape.Vertices, shape.Indices);
    EXPECT_FLOAT_EQ(shape.Area(), 6400);

    Occlusion opaque;
    const Shape cover = Shape::Square({0, 0, 80, 80});
    opaque.AddOpaque(cover.Vertices, cover.Indices);
    Shape under = Shape::Square({10, 10, 20, 20});
    opaque.Cut(under.Vertices, under.Indices);
    EXPECT_TRUE(under.Indices.empty());
}

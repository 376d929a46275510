/*
 * Folds a sprite with MeshFold and checks the resulting mesh. The fold line is the perpendicular
 * bisector between the pin, a point on the paper, and the drag, the place that point is brought
 * to. The part on the pin's side is mirrored over the line and becomes a flap with BackNormal and
 * reversed winding, while the rest keeps MainNormal. A fold that cannot be made returns false and
 * leaves the earlier mesh and bounds as they were.
 */
#include "play/fold/MeshFold.h"

#include <gmock/gmock.h>

#include "play/content/StickDirection.h"
#include "scenes/play/StickerTemplates.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorMatchers.h"

using testing::ElementsAre;
using Utilities::MeshFold;

namespace {

constexpr Vector2 Size{4, 2};

class MeshFoldTest : public testing::Test {
protected:
    MeshFoldTest() {
        // At 100 pixels to a unit, 400 by 200 pixels give the 4 by 2 of Size.
        source.SetSprite(Sprite::Create(Texture::FromPicture(Picture(400, 200))));
        fold.Init();
    }

    // Takes the pin first, as GenerateMesh does; UpdateSprite wants the drag before the pin, so
    // the two change places here.
    bool Fold(Vector2 pin, Vector2 drag) { return fold.UpdateSprite(source, drag, pin); }
    const Mesh& Built() const { return fold.meshRenderer->GetMesh(); }

    // Of the triangles with that normal; positive when they wind counter-clockwise.
    float SignedArea(Vector3 normal) const {
        float area = 0;
        for (size_t i = 0; i < Built().Triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return Built().Positions[Built().Triangles[i + k]].XY(); };
            // The first corner's normal can speak for the whole triangle because paper and flap
            // share no vertices.
            if (Built().Normals[Built().Triangles[i]] != normal) continue;
            area += Vector2::Cross(corner(1) - corner(0), corner(2) - corner(0)) / 2;
        }
        return area;
    }

    TestWorld world;
    SpriteRenderer& source = world.Spawn<SpriteRenderer>();
    MeshFold& fold = BuildMeshFold(SceneObject::Create("Holder").GetTransform());
};

}  // namespace

TEST_F(MeshFoldTest, APinOnTheTopEdgeFoldsTheTopQuarterOfTheArtDown) {
    // The line is y = 0.5, halfway between pin and drag, so the strip from 0.5 to 1 lands on 0 to
    // 0.5.
    ASSERT_TRUE(Fold({0, 1}, {0, 0}));

    // Four vertices of flat paper, then four of the flap. Points on the fold line appear twice
    // because the two sides need different normals. Texture coordinates stay with the art: the old
    // top edge now lies at y = 0 but keeps v = 1.
    const std::pair<Vector2, Vector2> vertices[] = {
        {{-2, -1}, {0, 0}},       {{2, -1}, {1, 0}},       {{2, 0.5f}, {1, 0.75f}}, {{-2, 0.5f}, {0, 0.75f}},
        {{-2, 0.5f}, {0, 0.75f}}, {{2, 0.5f}, {1, 0.75f}}, {{2, 0}, {1, 1}},        {{-2, 0}, {0, 1}},
    };
    ASSERT_EQ(Built().Positions.size(), std::size(vertices));
    for (size_t i = 0; i < std::size(vertices); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(Built().Positions[i].XY(), IsNearPoint(vertices[i].first));
        EXPECT_THAT(Built().Uvs[i], IsNearPoint(vertices[i].second));
        EXPECT_EQ(Built().Normals[i], i < 4 ? MeshFold::MainNormal : MeshFold::BackNormal);
    }
    EXPECT_THAT(Built().Triangles, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
}

TEST_F(MeshFoldTest, EveryDirectionSplitsThePaperIntoOppositeWindingsAndBringsThePinToTheCentre) {
    struct Case {
        StickDirection direction;
        Vector2 pin;
        float flapArea;
    };
    using enum StickDirection;
    // Left turns over a strip of 1 by 2 and Top one of 4 by 0.5, both 2. For TopLeft the line cuts
    // the top edge at x = -0.75 and the bottom at x = -1.75, so the flap is (1.25 + 0.25) / 2 * 2
    // = 1.5.
    const Case cases[] = {
        {Left, {-2, 0}, 2},       {Top, {0, 1}, 2},         {Right, {2, 0}, 2},           {Down, {0, -1}, 2},
        {TopLeft, {-2, 1}, 1.5f}, {TopRight, {2, 1}, 1.5f}, {BottomRight, {2, -1}, 1.5f}, {BottomLeft, {-2, -1}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        ASSERT_TRUE(Fold(Vector2::Scale(StickDirectionExtensions::GetVector2(c.direction), Size / 2), {}));
        EXPECT_EQ(Built().Positions.size(), 8u);
        EXPECT_EQ(Built().Triangles.size(), 12u);
        EXPECT_NEAR(SignedArea(MeshFold::MainNormal), Size.x * Size.y - c.flapArea, 1e-3);
        EXPECT_NEAR(SignedArea(MeshFold::BackNormal), -c.flapArea, 1e-3);
        EXPECT_THAT(fold.GetMirrorPointByFoldLine(c.pin), IsAt(0, 0));
    }
}

TEST_F(MeshFoldTest, ALineThatDoesNotCutTheSpriteKeepsThePreviousMesh) {
    struct Case {
        const char* name;
        Vector2 pin, drag;
    };
    // The sprite here is 2 by 2, with corners at 1 and -1. Between (5, 0) and (3, 0) the line is x
    // = 4, clear of the sprite; a drag on the pin gives no direction for a line.
    const Case cases[] = {
        {"drag on the pin", {1, 0}, {1, 0}},
        {"drag all but on the pin", {0, 0}, {0.000001f, 0}},
        {"line beside the sprite", {5, 0}, {3, 0}},
        {"first two edges hit in one corner", {1, 1}, {-1, -1}},
    };
    ASSERT_TRUE(Fold({0, 1}, {0, 0}));
    const std::vector<Vector3> before = Built().Positions;
    for (const Case& c : cases) {
        EXPECT_FALSE(fold.GenerateMesh({2, 2}, c.pin, c.drag)) << c.name;
        EXPECT_EQ(Built().Positions, before) << c.name;
    }
}

TEST_F(MeshFoldTest, CornersOnTheFoldLineStayFlat) {
    // The line y = x runs through two corners, so the flap is a triangle with half of the area of
    // 4, negative because its winding is reversed.
    ASSERT_TRUE(fold.GenerateMesh({2, 2}, {-1, 1}, {1, -1}));

    EXPECT_EQ(std::ranges::count(Built().Normals, MeshFold::BackNormal), 3);
    EXPECT_NEAR(SignedArea(MeshFold::BackNormal), -2, 1e-3);
}

TEST_F(MeshFoldTest, TakesTheWorldSizeAndPlaceOfASpriteAndNothingFromAnEmptyRenderer) {
    source.GetTransform().SetLocalScale({2, 3, 1});
    source.GetTransform().SetPosition({5, -1});
    ASSERT_TRUE(Fold({0, 1}, {0, 0}));

    // The source is emptied and moved, and another pin is tried, yet the values below must still
    // be those of the first fold.
    source.SetSprite(nullptr);
    source.GetTransform().SetPosition({});
    EXPECT_FALSE(Fold({1, 0}, {0, 0}));

    // Size times scale: 4 * 2 by 2 * 3.
    EXPECT_EQ(fold.Bound(), Vector2(8, 6));
    EXPECT_EQ(fold.GetTransform().Position(), Vector3(5, -1));
    EXPECT_EQ(fold.pinPointTransform->LocalPosition(), Vector3(0, 1));
    // Points are measured from the sprite's centre. Half the width is 4, so 4.5 is outside until
    // the bound grows by 0.5, and the edge itself counts as inside. Clamping with a margin of 1
    // gives 4 + 1 = 5 and -(3 + 1) = -4.
    EXPECT_FALSE(fold.IsPointInsideBound({4.5f, 0}));
    EXPECT_TRUE(fold.IsPointInsideExtrudedBound({4.5f, 0}, 0.5f));
    EXPECT_EQ(fold.ClampPointToBound({9, -9}, 1), Vector2(5, -4));
}

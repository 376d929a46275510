/*
 * Checks plane geometry, generated paths and gizmo drawing against values worked out by hand. The
 * intersection functions return whether a point was found and write it through their last
 * argument, which is set to zero on failure. Tests that need colliders, logs or drawn lines create
 * a TestWorld first.
 */
#include "core/geometry/Geometry.h"

#include "core/geometry/GizmoDrawer.h"
#include "core/geometry/PathGenerator.h"
#include "platform/gizmos.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorMatchers.h"

using namespace Geometry;
using namespace PathGenerator;
using testing::ElementsAre;

TEST(Geometry, LinesMeetOnlyWithinTheBoundsAskedFor) {
    struct Case {
        Vector3 p1, p2, p3, p4;
        bool within1, within2, meets;
        Vector3 at;
    };
    // The point takes its height from the first line: halfway along z 0 to 4 it is 2. The middle
    // cases share lines that cross at (1.5, 1.5), past the end of the first and before the start
    // of the second, so either bound rules the point out. The last pair is parallel.
    const Case cases[] = {
        {{0, 0}, {2, 2, 4}, {0, 2}, {2, 0}, true, true, true, {1, 1, 2}},
        {{0, 0}, {1, 1}, {3, 0}, {4, -1}, true, false, false, {}},
        {{0, 0}, {1, 1}, {3, 0}, {4, -1}, false, true, false, {}},
        {{0, 0}, {1, 1}, {3, 0}, {4, -1}, false, false, true, {1.5f, 1.5f}},
        {{0, 0}, {1, 1}, {1, 0}, {2, 1}, false, false, false, {}},
    };
    for (const Case& c : cases) {
        Vector3 at{9, 9};
        EXPECT_EQ(LinesIntersection2D(c.p1, c.p2, c.p3, c.p4, c.within1, c.within2, at), c.meets);
        EXPECT_THAT(at, IsNearPoint(c.at));
    }
}

TEST(Geometry, RectanglesProjectionsAndRelations) {
    Vector3 at;
    // Turned by 90 degrees, the 4 by 2 rectangle reaches 1 along x. The two points only give the
    // line, which is followed beyond them to the nearer side.
    EXPECT_TRUE(LineRectIntersection2D({9, 0}, {8, 0}, {}, {4, 2}, 90, at));
    EXPECT_THAT(at, IsAt(1, 0));
    EXPECT_FALSE(LineRectIntersection2D({9, 5}, {8, 5}, {}, {4, 2}, 0, at));
    EXPECT_THAT(at, IsAt(0, 0));

    EXPECT_FALSE(PointLineProjection2D({3, 1}, {0, 0}, {2, 0}, true, at));
    EXPECT_FALSE(PointLineProjection2D({3, 1}, {2, 0}, {2, 0}, false, at));
    EXPECT_TRUE(PointLineProjection2D({3, 1}, {0, 0}, {2, 0}, false, at));
    EXPECT_THAT(at, IsAt(3, 0));

    // 1 means perpendicular, 0 parallel and -1 neither.
    EXPECT_EQ(CheckVectorRelation2D({1, 0}, {0, 5}), 1);
    EXPECT_EQ(CheckVectorRelation2D({1, 0}, {3, 0}), 0);
    EXPECT_EQ(CheckVectorRelation2D({1, 0}, {1, 1}), -1);

    TestWorld world;
    Transform& box = SceneObject::Create("box").GetTransform();
    box.SetPosition({10, 0, 3});
    box.SetEulerAngles({0, 0, 90});
    auto& collider = box.Object().AddComponent<BoxCollider2D>();
    collider.Offset = {1, 0};
    collider.Size = {2, 1};
    // The factor 2 applies to offset and size. Turned by 90 degrees, the offset (1, 0) puts the
    // centre at (10, 2), and the 4 by 2 box spans x 9 to 11 and y 0 to 4.
    EXPECT_THAT(GetBoxColliderCorners(collider, box, 2), ElementsAre(IsAt(9, 0), IsAt(9, 4), IsAt(11, 4), IsAt(11, 0)));
}

TEST(Geometry, APolygonsAreaIsItsLargestPathLessTheOthers) {
    // A negative width reverses the winding, and such a path still counts with its full area: 10 -
    // 2 = 8.
    const auto strip = [](float area) { return std::vector<Vector2>{{0, 0}, {0, 1}, {area, 1}, {area, 0}}; };
    TestWorld world;
    auto& polygon = SceneObject::Create("polygon").AddComponent<PolygonCollider2D>();
    const auto area = [&](std::vector<Path> paths) {
        polygon.Paths = std::move(paths);
        return CalculatePolygonArea(polygon);
    };
    EXPECT_EQ(area({strip(10), strip(2), strip(3)}), 5);
    EXPECT_EQ(area({strip(2), strip(-10)}), 8);
    EXPECT_EQ(area({}), -1);
}

TEST(PathGenerator, CirclesAndCurves) {
    TestWorld world;
    EXPECT_THAT(Circle({}, 1, 4), ElementsAre(IsAt(1, 0), IsAt(0, 1), IsAt(-1, 0), IsAt(0, -1)));
    EXPECT_THAT(CircleZX({0, 5}, 2, 4)[1], IsAt(2, 5, 0));
    EXPECT_THAT(CubicBezier(3, {{{0, 0}, {0, 8}, {8, 8}, {8, 0}}}), ElementsAre(IsAt(0, 0), IsAt(4, 6), IsAt(8, 0)));
    EXPECT_THAT(QuadraticBezier(1, {{{1, 2}, {0, 8}, {8, 8}}}), ElementsAre(IsAt(1, 2)));
    EXPECT_THAT(SankCurveXY({4, 0}, {0, 0}, 3, 0.5f)[1], IsAt(2, 1));
    EXPECT_THAT(SideCurveXY({0, 0}, {0, 4}, 1, 1, 0.5f), ElementsAre(IsAt(0, 0), IsAt(1, 2), IsAt(0, 4)));
    EXPECT_THAT(world.Logs().Warnings(), ElementsAre("The minimum value of amount must be 3"));
}

TEST(GizmoDrawer, ATableIsCentredEvenWithAnOddCount) {
    TestWorld world;
    std::vector<Vector3> starts;
    Gizmos::LineDrawn().Add([&](Vector3 from, Vector3) { starts.push_back(from); });
    // A single cell of 2 by 4 around (10, 10) runs from (9, 8) to (11, 12), which takes two lines
    // each way and keeps the z of the centre.
    GizmoDrawer::DrawTable(1, 1, {10, 10, 1}, {2, 4});
    EXPECT_THAT(starts, ElementsAre(IsAt(9, 8, 1), IsAt(11, 8, 1), IsAt(9, 8, 1), IsAt(9, 12, 1)));
}

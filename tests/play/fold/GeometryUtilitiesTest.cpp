/*
 * Checks where two segments meet and how a point projects onto a line, using small figures worked
 * by hand.
 */
#include "play/fold/GeometryUtilities.h"

#include <gtest/gtest.h>

#include "tests/support/VectorMatchers.h"

using namespace Utilities::GeometryUtilities;

TEST(GeometryUtilities, SegmentsMeetWhereTheyCrossOrInTheMiddleOfTheirOverlap) {
    struct Case {
        const char* name;
        Vector2 start, end;
        std::optional<Vector2> meeting;
    };
    // The other segment runs from (0, 0) to (10, 0). A collinear overlap is cut to it before
    // halving: 6 to -4 shares 0 to 6, so the middle is 3.
    const Case cases[] = {
        {"crossing", {3, -1}, {3, 1}, Vector2{3, 0}},
        {"end to end", {10, 0}, {10, 5}, Vector2{10, 0}},
        {"stopping short", {3, 1}, {3, 2}, {}},
        {"beyond the end", {11, -1}, {11, 1}, {}},
        {"parallel", {0, 1}, {10, 1}, {}},
        {"overlapping", {2, 0}, {6, 0}, Vector2{4, 0}},
        {"overlapping backwards past the start", {6, 0}, {-4, 0}, Vector2{3, 0}},
        {"collinear and apart", {11, 0}, {12, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto meeting = IntersectLineSegments2D({0, 0}, {10, 0}, c.start, c.end);
        ASSERT_EQ(meeting.has_value(), c.meeting.has_value());
        if (meeting) {
            EXPECT_THAT(*meeting, IsNearPoint(*c.meeting));
        }
    }
}

TEST(GeometryUtilities, ProjectsOntoTheLineThroughASegment) {
    // The projection is not clamped: x = -2 lies 3 before the start at x = 1, so the distance is
    // negative.
    const Projection behind = ProjectFromPointToLineSegment({-2, 4}, {1, 1}, {6, 1});
    EXPECT_THAT(behind.ProjectedPoint, IsAt(-2, 1));
    EXPECT_FLOAT_EQ(behind.DistanceProjected, -3);
    EXPECT_FLOAT_EQ(behind.DistanceToLine, 3);

    // Equal ends give no direction, so the distance is to the point itself: offsets of 3 and 4
    // make 5.
    const Projection ontoAPoint = ProjectFromPointToLineSegment({4, 5}, {1, 1}, {1, 1});
    EXPECT_THAT(ontoAPoint.ProjectedPoint, IsAt(1, 1));
    EXPECT_FLOAT_EQ(ontoAPoint.DistanceToLine, 5);
}

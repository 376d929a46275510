/*
 * Builds small trees of rectangles with layout groups, runs a frame or a forced rebuild, and
 * compares the resulting sizes and positions with sums worked out by hand. Rows and columns are
 * checked for when they rearrange children and how they share room, nested groups for how a change
 * travels outwards, and a grid for its wrapping.
 */
#include <gtest/gtest.h>

#include "tests/support/UIWorld.h"

namespace {

Rect OnScreen(const RectTransform& rect) { return RectTransformUtility::ScreenRect(rect); }

template <typename Group>
Group& AddFittedGroup(RectTransform& rect) {
    auto& fitter = rect.Object().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    return rect.Object().AddComponent<Group>();
}

}  // namespace

TEST(Layout, ARowFollowsItsChildrenButLeavesThemAloneWhileNothingChanges) {
    UIWorld world;
    RectTransform& row = world.AddRect("Row", {});
    auto& group = AddFittedGroup<HorizontalLayoutGroup>(row);
    group.SetPadding({.Left = 20, .Right = 30});
    group.SetSpacing(10);
    group.SetChildAlignment(Alignment::MiddleLeft);
    RectTransform& first = world.AddRect("First", {0, 0, 100, 80}, &row);
    RectTransform& second = world.AddRect("Second", {0, 0, 200, 40}, &row);
    world.Step();
    // Padding 20 + 30, widths 100 + 200 and spacing 10 make 360; the taller child gives 80. The
    // second child's middle is at 20 + 100 + 10 + 100 = 230.
    EXPECT_EQ(row.Size(), Vector2(360, 80));
    EXPECT_EQ(second.AnchoredPosition(), Vector2(230, -40));

    // Moving a child by hand doesn't cause a new layout, so this odd position survives the frame.
    second.SetAnchoredPosition({1, 2});
    world.Step();
    EXPECT_EQ(second.AnchoredPosition(), Vector2(1, 2));

    // The changes build on one another, so their order matters. With the first child 50 wide, the
    // second's middle is at 20 + 50 + 10 + 100 = 180; when it comes first or stands alone, at 20 +
    // 100 = 120. Switching the group off keeps 120 though the padding is gone, until switching it
    // on gives 100.
    const std::pair<Action, float> changesAndSecondX[] = {
        {[&] {
             first.SetSizeDelta({50, 80});
         },
         180},
        {[&] { first.SetAsLastSibling(); }, 120},
        {[&] { first.SetAsFirstSibling(); }, 180},
        {[&] { first.Object().SetActive(false); }, 120},
        {[&] { first.Object().SetActive(true); }, 180},
        {[&] { group.SetSpacing(0); }, 170},
        {[&] { first.Object().AddComponent<LayoutElement>().SetIgnoreLayout(true); }, 120},
        {[&] { group.SetEnabled(false), group.SetPadding({}); }, 120},
        {[&] { group.SetEnabled(true); }, 100},
    };
    for (const auto& [change, x] : changesAndSecondX) {
        change();
        world.Step();
        EXPECT_EQ(second.AnchoredPosition().x, x);
    }
}

TEST(Layout, AColumnSharesRoomByMinimumThenPreferenceThenWeight) {
    struct Case {
        float height, upper, lower;
    };
    // The minimums add up to 100 and the preferences to 300. At 50 both keep their minimum and
    // overflow; at 200 the spare 100 covers half of what each still wants, 40 + 30 and 60 + 70; at
    // 500 the 200 left over go to the lower cell, the only one with a weight.
    for (const Case c : {Case{50, 40, 60}, Case{200, 70, 130}, Case{300, 100, 200}, Case{500, 100, 400}}) {
        UIWorld world;
        RectTransform& column = world.AddRect("Column", {0, 0, 300, c.height});
        auto& group = column.Object().AddComponent<VerticalLayoutGroup>();
        group.SetControlChildSize(true, true);
        group.SetForceExpand(true, false);
        const auto addCell = [&](float min, float preferred, float flexible) -> RectTransform& {
            auto& element = world.AddRect("Cell", {}, &column).Object().AddComponent<LayoutElement>();
            element.SetMinHeight(min);
            element.SetPreferredHeight(preferred);
            element.SetFlexibleHeight(flexible);
            return element.GetRectTransform();
        };
        const RectTransform& upper = addCell(40, 100, 0);
        const RectTransform& lower = addCell(60, 200, 1);
        Layout::ForceRebuild(column);
        EXPECT_EQ(OnScreen(upper), (Rect{0, c.height - c.upper, 300, c.upper})) << c.height;
        EXPECT_EQ(OnScreen(lower), (Rect{0, c.height - c.upper - c.lower, 300, c.lower})) << c.height;
    }
}

TEST(Layout, ANewTextReachesTheOutermostGroupInOneFrame) {
    UIWorld world;
    RectTransform& box = world.AddRect("Box", {});
    AddFittedGroup<VerticalLayoutGroup>(box).SetPadding(Padding::All(10));
    RectTransform& row = world.AddRect("Row", {}, &box);
    AddFittedGroup<HorizontalLayoutGroup>(row).SetControlChildSize(true, true);
    auto& label = world.AddRect("Label", {}, &row).Object().AddComponent<Label>();
    for (const char* text : {"Hi", "A much longer line"}) {
        label.SetText(text);
        // One step has to carry the new size from label to row to box; the 20 is the box's padding
        // on both sides.
        world.Step();
        EXPECT_NEAR(box.Size().x, Font::Width(text, 36) + 20, 1);
        EXPECT_NEAR(box.Size().y, Font::LineHeight(36) + 20, 1);
    }
}

TEST(Layout, AGridWrapsIntoRowsAndAlignsThemAsABlock) {
    UIWorld world;
    RectTransform& area = world.AddRect("Grid", {0, 0, 360, 400});
    auto& grid = area.Object().AddComponent<GridLayoutGroup>();
    grid.SetSpacing({10, 20});
    grid.SetChildAlignment(Alignment::UpperCenter);
    for (int cell = 0; cell < 4; ++cell) world.AddRect("Cell", {}, &area);
    const RectTransform& fifth = world.AddRect("Fifth", {}, &area);
    world.Step();
    // Three cells of 100 with gaps of 10 take 320 of 360, leaving 20 at each side. The fifth is
    // second in the second row: x is 20 + 110, y is 400 - 120 - 100.
    EXPECT_EQ(OnScreen(fifth), (Rect{130, 180, 100, 100}));

    grid.SetColumnCount(2);
    world.Step();
    // Two columns take 210, leaving 75 at each side. Alone in the third row, the fifth still
    // starts at the block's left edge.
    EXPECT_EQ(OnScreen(fifth), (Rect{75, 60, 100, 100}));
}

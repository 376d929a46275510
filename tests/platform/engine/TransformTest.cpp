/*
 * Checks positions, rotations and scales through a parent and child, then the layout of a
 * rectangle anchored to its parent. Expected values are worked out by hand from the parent's
 * transform or size. Each test changes the same two objects step by step, so later values depend
 * on the earlier steps.
 */
#include "core/utils/TransformExtensions.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorMatchers.h"

TEST(Transform, AChildFollowsItsParentAndKeepsItsPlaceWhenReparented) {
    TestWorld world;
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = SceneObject::Create("child", &parent).GetTransform();
    child.SetLocalPosition({1, 0});
    EXPECT_THAT(child.Position(), IsAt(1, 0));

    parent.SetLocalPosition({10, 5});
    parent.SetLocalEulerAngles({0, 0, -270});
    parent.SetLocalScale(Vector3::Uniform(2));
    EXPECT_THAT(parent.EulerAngles(), IsAt(0, 0, 90));
    // (1, 0) doubled is (2, 0); turned by -270 degrees, the same as 90, it is (0, 2); moved by
    // (10, 5) it lands on (10, 7).
    EXPECT_THAT(child.Position(), IsAt(10, 7));
    EXPECT_THAT(parent.InverseTransformPoint({10, 7}), IsAt(1, 0));

    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsAt(10, 7));
    EXPECT_THAT(child.LocalScale(), IsAt(2, 2, 2));
    EXPECT_THAT(child.LocalEulerAngles(), IsAt(0, 0, 90));

    // False keeps the local values, so (10, 7) is now measured from the parent.
    child.SetParent(&parent, false);
    // A global scale of 3 under a parent scaled by 2 needs 1.5 locally.
    TransformExtensions::SetGlobalScale(child, {3, 3, 3});
    EXPECT_THAT(child.LocalPosition(), IsAt(10, 7));
    EXPECT_THAT(child.LocalScale(), IsAt(1.5f, 1.5f, 1.5f));

    // A parent can't go under its own child; the request leaves it without a parent.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    TransformExtensions::DestroyChildren(parent);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST(RectTransform, StretchesAndMovesWithItsParentsRectangle) {
    TestWorld world;
    RectTransform& parent = SceneObject::CreateUI("parent").GetRectTransform();
    RectTransform& bar = SceneObject::CreateUI("bar", &parent).GetRectTransform();
    parent.SetSizeDelta({400, 200});
    // Anchored along the parent's top edge: the width is 400 - 10 - 30 = 360, and the height runs
    // from 5 to 55 below that edge, so 50.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0, 1});
    TransformExtensions::SetLeft(bar, 10);
    TransformExtensions::SetRight(bar, 30);
    TransformExtensions::SetTop(bar, 5);
    TransformExtensions::SetBottom(bar, -55);
    EXPECT_THAT(bar.Size(), IsAt(360, 50));
    EXPECT_THAT(bar.Position(), IsAt(-190, 95));

    parent.SetSizeDelta({600, 400});
    EXPECT_THAT(bar.Size(), IsAt(560, 50));
    EXPECT_THAT(bar.Position(), IsAt(-290, 195));

    bar.SetPosition({0, 0});
    // The anchor point is the parent's top left corner, (-300, 200) from its centre.
    EXPECT_THAT(bar.AnchoredPosition(), IsAt(300, -200));
}

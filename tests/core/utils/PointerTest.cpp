/*
 * Checks whether a pointer lies over UI of a given layer.
 */
#include "core/utils/Pointer.h"

#include <gtest/gtest.h>

#include "tests/support/UIWorld.h"

TEST(Pointer, IsOverUILooksAtEveryHitOnTheLayer) {
    constexpr int UI = SceneObject::UILayer;
    UIWorld world;
    world.AddBox("Tray", {0, 0, 200, 200});
    // Covers the tray as well, so looking at just one hit could miss the tray.
    world.AddBox("Cover on another layer", {0, 0, 600, 600}).Object().SetLayer(SceneObject::DefaultLayer);
    EXPECT_TRUE(Pointer::IsOverUI(UI, Vector2(100, 100)));
    EXPECT_FALSE(Pointer::IsOverUI(UI, Vector2(400, 400)));

    PointerDriver(world, 0).Press({400, 400});
    PointerDriver(world, 1).Press({100, 100});
    EXPECT_FALSE(Pointer::IsOverUI(UI));
    // No pointer is pressed at -1 or 2, and both give false.
    for (const int index : {-1, 0, 1, 2}) EXPECT_EQ(Pointer::IsOverUI(UI, index), index == 1) << index;
}

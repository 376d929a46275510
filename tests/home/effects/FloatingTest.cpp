/*
 * Checks that a bobbing motion keeps its centre across restarts, sampling it at 110, near 100 and,
 * after a stop, at 90.
 */
#include "home/effects/Floating.h"

#include <gtest/gtest.h>

#include "scenes/kit/Placement.h"
#include "tests/support/TestWorld.h"

TEST(Floating, BobsAroundItsPlaceHoweverOftenItIsStarted) {
    TestWorld world;
    RectTransform& rect = Kit::AddRect(nullptr, "Cloud", Kit::At({0, 100}, 10.0f));
    auto& floating = rect.Object().AddComponent<Floating>();
    floating.isDelay = false;
    for (int start = 0; start < 3; ++start) {
        floating.Float();
        world.StepSeconds(2);
        EXPECT_NEAR(rect.AnchoredPosition().y, 110, 0.1f);
        world.StepSeconds(1);
        EXPECT_NEAR(rect.AnchoredPosition().y, 100, 0.5f);
        // The first round skips Stop, so the second Float is called on a motion still running.
        if (start == 0) continue;
        floating.Stop();
        world.StepSeconds(1);
        EXPECT_NEAR(rect.AnchoredPosition().y, 90, 0.01f);
    }
}

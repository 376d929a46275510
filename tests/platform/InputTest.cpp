/*
 * Queues mouse, touch, key and wheel events through InputInjection, then steps a TestWorld and
 * checks what Input reports in each frame. Injected events wait for a step, and a step stops
 * taking them where one frame could not show both changes, such as a press and its release. The
 * checks therefore hang on the order of injection and on the exact number of steps between them.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

TEST(Input, AClickWithinOneFrameIsSeenWholeAndWhereItHappened) {
    TestWorld world;
    InputInjection::MoveMouse({1, 1});
    InputInjection::MoveMouse({10, 20});
    InputInjection::PressMouse();
    InputInjection::MoveMouse({30, 40});
    InputInjection::ReleaseMouse();
    InputInjection::MoveMouse({50, 60});
    EXPECT_FALSE(Input::GetMouseButton());

    // Takes both early moves and the press but leaves the move to (30, 40) queued, so the position
    // is that of the press.
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown() && Input::GetMouseButton());
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp() && !Input::GetMouseButton());
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp() || InputInjection::HasPending());
}

TEST(Input, ATouchRunsThroughItsPhasesAndStandsInForTheMousePosition) {
    TestWorld world;
    InputInjection::BeginTouch(7, {100, 100});
    InputInjection::MoveTouch(7, {110, 100});
    InputInjection::MoveTouch(7, {130, 90});
    const auto expectNext = [&](TouchPhase phase, Vector2 position, Vector2 delta) {
        world.Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).Phase, phase);
        EXPECT_EQ(Input::GetTouch(0).DeltaPosition, delta);
        EXPECT_EQ(Input::MousePosition(), position);
        EXPECT_FALSE(Input::GetMouseButton());
    };
    expectNext(TouchPhase::Began, {100, 100}, {});
    // The two queued moves merge into one frame: 130 - 100 = 30 and 90 - 100 = -10.
    expectNext(TouchPhase::Moved, {130, 90}, {30, -10});
    expectNext(TouchPhase::Stationary, {130, 90}, {});
    InputInjection::EndTouch(7);
    // Reuses the id while its end is still queued, so the end and the new beginning need a frame
    // each.
    InputInjection::BeginTouch(7, {5, 5});
    expectNext(TouchPhase::Ended, {130, 90}, {});
    expectNext(TouchPhase::Began, {5, 5}, {});
}

TEST(Input, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        TestWorld world;
        Input::SetMultiTouchEnabled(multiTouch);
        InputInjection::BeginTouch(0, {1, 1});
        InputInjection::BeginTouch(1, {2, 2});
        InputInjection::MoveTouch(1, {3, 3});
        world.Step(2);
        EXPECT_EQ(Input::TouchCount(), multiTouch ? 2 : 1);
    }
}

TEST(Input, AutoRepeatIsAKeyStrokeButNoNewPressAndTheWheelLastsOneFrame) {
    TestWorld world;
    InputInjection::ScrollWheel(1);
    InputInjection::ScrollWheel(2);
    InputInjection::PressKey(KeyCode::F1);
    // A second press without a release between them is the auto-repeat; it waits for the second
    // frame, together with the release.
    InputInjection::PressKey(KeyCode::F1);
    InputInjection::ReleaseKey(KeyCode::F1);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
    EXPECT_FLOAT_EQ(Input::WheelAxis(), 3 * Input::WheelAxisPerNotch);
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F1));
    EXPECT_EQ(Input::KeyStroke(), KeyCode::F1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F1));
    EXPECT_EQ(Input::WheelAxis(), 0);
}

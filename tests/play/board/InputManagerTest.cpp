/*
 * Drives a loaded board with a mouse and two fingers and checks how InputManager turns them into
 * pans and zooms. The state compared is the scale and position of the room's parent transform,
 * which SetView also sets directly to start a case. Zoom comes to rest between 0.75 and 2.5, and
 * the distance the board may be panned depends on it. Some tests let seconds pass, because the
 * return to a limit takes several frames.
 */
#include "play/board/InputManager.h"

#include <gtest/gtest.h>

#include "play/level/LevelManager.h"
#include "tests/support/TrayWorld.h"

namespace {

constexpr Vector2 OnBoard{540, 1000};
constexpr Vector2 OnOption{540, 180};
constexpr Vector2 BesideOption{100, 180};

class BoardInput : public testing::Test {
protected:
    BoardInput() { world.Load(MakeRoom({1, 1})); }

    Transform& Board() { return world.GetRoom().Parent(); }
    float Zoom() { return Board().LocalScale().x; }
    void SetView(float zoom, Vector3 position = {}) {
        Board().SetLocalScale(Vector3::Uniform(zoom));
        Board().SetPosition(position);
    }
    void BeginPinch(Vector2 at) {
        first.Press(at);
        second.Press(at + Vector2{0, 400});
    }
    void Spread(float pixelsPerFrame, int frames = 1) {
        for (int i = 0; i < frames; ++i) second.Move(second.Position() + Vector2{0, pixelsPerFrame});
    }

    // The pointer drivers take the world on construction, so it has to be declared before them.
    TrayWorld world;
    PointerDriver mouse{world};
    PointerDriver first{world, 0};
    PointerDriver second{world, 1};
};

}  // namespace

TEST_F(BoardInput, TheBoundsGrowWithTheZoom) {
    // The bound rises in a line from 0 at zoom 0.75 to 12 at 2.5, so halfway, at 1.625, it is 6.
    // Outside that range it stays at 0 or 12, and z passes through unchanged.
    for (const auto& [zoom, bound] : {std::pair{0.5f, 0.0f}, {0.75f, 0.0f}, {1.625f, 6.0f}, {2.5f, 12.0f}, {3, 12}}) {
        EXPECT_EQ(InputManager::Ins()->ClampPosition({50, -50, 7}, zoom), Vector3(bound, -bound, 7)) << zoom;
    }
}

TEST_F(BoardInput, InsideTheBoundsTheBoardFollowsAFingerOrTheMouseUntilItLetsGo) {
    for (PointerDriver* pointer : {&mouse, &first}) {
        SetView(2.5f);
        LevelManager::Ins()->SetIsTimerStarted(false);
        pointer->Drag(OnBoard, OnBoard + Vector2{300, -200});
        mouse.Glide({10, 1500});
        // A hundred pixels move the board one unit. The mouse glide after letting go must add
        // nothing.
        EXPECT_LT(Vector3::Distance(Board().Position(), {3, -2}), 1e-3f);
        EXPECT_TRUE(LevelManager::Ins()->IsTimerStarted());
    }
}

TEST_F(BoardInput, PastTheBoundsAPanIsDampedToAFifthAndSlidesBack) {
    SetView(0.75f);
    first.Press(OnBoard);
    // 300 pixels are 3 units, and at this zoom the bound is 0, so the whole way is damped: 3 / 5 =
    // 0.6.
    first.Move(OnBoard + Vector2{300, 0});
    // The same frame has already pulled back a twelfth.
    EXPECT_NEAR(Board().Position().x, 0.6f * 11 / 12, 1e-4f);
    first.Release();
    world.StepSeconds(2);
    EXPECT_NEAR(Board().Position().x, 0, 1e-3f);

    // Only x lies past the bound of 6; y at -3 is within it and has to stay.
    SetView(1.625f, {9, -3});
    world.StepSeconds(2);
    EXPECT_LT(Vector3::Distance(Board().Position(), {6, -3}), 1e-3f);
}

TEST_F(BoardInput, APanThatStartsOnTheInterfaceNeverMovesTheBoard) {
    SetView(2.5f);
    for (PointerDriver* pointer : {&mouse, &first}) pointer->Drag(BesideOption, OnBoard);
    EXPECT_EQ(Board().Position(), Vector3());
}

TEST_F(BoardInput, SwitchingOffEndsAPanForGood) {
    SetView(2.5f);
    mouse.Press(OnBoard);
    InputManager::Ins()->Enable(false);
    mouse.ScrollWheel(OnBoard, -1);
    InputManager::Ins()->Enable(true);
    // The button is still down from before, yet the old pan must not resume.
    mouse.Glide(OnBoard + Vector2{300, 0});
    EXPECT_EQ(Board().Position(), Vector3());
    EXPECT_EQ(Zoom(), 2.5f);
}

TEST_F(BoardInput, APinchZoomsInProportionEvenFromTheInterface) {
    struct Case {
        float from;
        float spread;
        float to;
    };
    BeginPinch(BesideOption);
    // The last two push past a limit, at half the step.
    for (const Case c :
         {Case{1, 6, 1.1f}, Case{2, 6, 2.2f}, Case{2, -6, 1.8f}, Case{2.5f, 6, 2.625f}, Case{0.75f, -1, 0.74375f}}) {
        SetView(c.from);
        // A frame's spread multiplies the zoom by 1 + pixels / 60, so 6 pixels take 2 to 2.2. At
        // 2.5 the half step gives 2.5 x 1.05 = 2.625.
        Spread(c.spread);
        EXPECT_NEAR(Zoom(), c.to, 1e-4f) << c.from << " by " << c.spread;
    }
}

TEST_F(BoardInput, AnOvershootRestsAtTheDeadZoneWhilePinchingAndThenReturnsToTheLimit) {
    struct Case {
        float from;
        float whilePinching;
        float released;
    };
    // While the fingers stay down, the zoom comes back only as far as 3 or 0.74, and 2.8 doesn't
    // move at all. Lifting them lets it go on to 2.5 or 0.75.
    for (const Case c : {Case{4, 3, 2.5f}, Case{2.8f, 2.8f, 2.5f}, Case{0.6f, 0.74f, 0.75f}}) {
        BeginPinch(OnBoard);
        SetView(c.from);
        world.StepSeconds(3);
        EXPECT_NEAR(Zoom(), c.whilePinching, 1e-3f);
        first.Release();
        second.Release();
        world.StepSeconds(3);
        EXPECT_NEAR(Zoom(), c.released, 1e-3f);
    }
}

TEST_F(BoardInput, PanningPausesAfterAPinch) {
    SetView(2);
    BeginPinch(OnBoard);
    second.Release();
    first.Glide(OnBoard + Vector2{200, 0}, 4);
    first.Release();
    first.Drag(OnBoard, OnBoard + Vector2{200, 0}, 3);
    // Neither the finger left over from the pinch nor a quick new drag may pan; after a further
    // tenth of a second the same drag does.
    EXPECT_EQ(Board().Position(), Vector3());
    world.StepSeconds(0.1);
    first.Drag(OnBoard, OnBoard + Vector2{200, 0}, 3);
    EXPECT_NEAR(Board().Position().x, 2, 1e-3f);
}

TEST_F(BoardInput, WheelNotchesStepThroughTheZoomRangeAndLessThanANotchIsIgnored) {
    SetView(1);
    std::vector<float> steps;
    // The limit of 20 steps ends the loop should the zoom get stuck below the top.
    while (Zoom() < 2.5f && steps.size() < 20) {
        mouse.ScrollWheel(OnBoard, 1);
        steps.push_back(Zoom());
    }
    // 0.0105 x 10 x 100 / 60 a notch: nine notches from 1 to the top, each a view of its own.
    EXPECT_EQ(steps.size(), 9u);
    EXPECT_NEAR(steps.front(), 1.175f, 1e-4f);
    for (const auto& [notches, zoom] : {std::pair{0.9f, 1.5f}, {-1.0f, 1.325f}, {-2.0f, 1.15f}}) {
        SetView(1.5f);
        mouse.ScrollWheel(OnBoard, notches);
        EXPECT_NEAR(Zoom(), zoom, 1e-4f) << notches;
    }
}

TEST_F(BoardInput, ZoomingOutHardNeverTurnsTheBoardInsideOut) {
    // Ten notches would take the zoom from 1 to 1 - 1.75 = -0.75, a mirrored board, so the floor
    // of 0.5 has to hold at once.
    mouse.ScrollWheel(OnBoard, -10);
    EXPECT_GE(Zoom(), 0.5f);
    world.StepSeconds(2);
    EXPECT_NEAR(Zoom(), 0.75f, 1e-3f);
    BeginPinch(OnBoard);
    // Closing by 150 pixels in a frame would make even the half-step factor negative: 1 - 150 /
    // 120 = -0.25.
    Spread(-150, 2);
    EXPECT_GE(Zoom(), 0.5f);
}

TEST_F(BoardInput, NothingZoomsWhileATrayOptionIsPressed) {
    BeginPinch(OnOption);
    Spread(10, 5);
    mouse.ScrollWheel(OnBoard, 1);
    EXPECT_EQ(Zoom(), 1);
    second.Release();
    first.Release();
    mouse.ScrollWheel(OnBoard, 1);
    EXPECT_NEAR(Zoom(), 1.175f, 1e-4f);
}

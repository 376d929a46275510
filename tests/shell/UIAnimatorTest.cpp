/*
 * Checks how long an animator's list of steps runs and what it does to its group meanwhile. Rig
 * builds a panel with a group and an animator in its own world; a test adds steps by letter, plays
 * them and advances whole frames. Fades, scales and moves do not hold up the next step, while
 * intervals do.
 */
#include "shell/animator/UIAnimator.h"

#include "shell/animator/AnimationSteps.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorMatchers.h"

using namespace Dravik::Toolkit;

namespace {

// Frames are 0.05 s long.
struct Rig {
    // One letter per step: fade, scale, move, interval, or nothing.
    void AddStep(char kind, float seconds) {
        RectTransform& rect = object.GetRectTransform();
        if (kind == 'f') animator.Add<FadeCanvasGroup>(group, 0.0f, 1.0f, seconds);
        if (kind == 's') animator.Add<ScaleTransform>(rect, Vector3{}, Vector3::One(), seconds);
        if (kind == 'm') animator.Add<MoveAnchorPosition>(rect, Vector2{}, Vector2{8, 0}, seconds);
        if (kind == 'i') animator.Add<Interval>(seconds);
        if (kind == '-') animator.animations.emplace_back();
    }

    TestWorld world{0.05};
    SceneObject& object = SceneObject::CreateUI("Panel");
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    UIAnimator& animator = object.AddComponent<UIAnimator>();
};

}  // namespace

TEST(UIAnimator, ARunLastsItsIntervalsPlusItsLastStepAndLocksItsGroup) {
    struct Case {
        std::vector<std::pair<char, float>> steps;
        int frames;
    };
    // In the second row only the interval and the last step count: 0.25 + 0.4 = 0.65 s, or 13
    // frames. The 0.5 s fade runs alongside.
    const Case cases[] = {
        {{{'f', 0.3f}, {'s', 0.5f}, {'m', 0.2f}}, 4},
        {{{'f', 0.5f}, {'i', 0.25f}, {'s', 0.4f}}, 13},
        {{{'f', 0.5f}, {'i', 0.3f}}, 6},
        {{{'f', 0.5f}, {'-', 0.0f}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        Rig rig;
        for (const auto& [kind, seconds] : c.steps) rig.AddStep(kind, seconds);
        // Minus one tells a callback that never came from one that came on frame 0.
        int endedAt = -1;
        rig.animator.Play([&] { endedAt = rig.world.FrameCount(); });
        EXPECT_EQ(rig.group.Interactable(), c.frames == 0);
        rig.world.Step(20);
        EXPECT_EQ(endedAt, c.frames);
        EXPECT_TRUE(rig.group.Interactable());
    }
}

TEST(UIAnimator, InitAndPlayStopsRunningTweensSnapsToTheStartAndPlaysAFrameLater) {
    Rig rig;
    rig.AddStep('f', 0.5f);
    rig.AddStep('i', 0.25f);
    rig.AddStep('s', 0.4f);
    const Tween stale = Tweens::Fade(rig.group, 0.5f, 5.0f);
    rig.animator.InitAndPlay();
    EXPECT_FALSE(stale.IsActive());
    EXPECT_EQ(rig.group.Alpha(), 0.0f);

    rig.world.Step(6);
    // Play starts a frame late, so 0.25 s have run. That is half of the fade, eased out to 1 - 0.5
    // * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(rig.group.Alpha(), 0.75f);
    EXPECT_THAT(rig.object.GetTransform().LocalScale(), IsAt(0, 0, 0));
    rig.world.Step(4);
    // Nine frames make 0.45 s, 0.2 s past the interval: halfway through the scale, where its curve
    // overshoots 1.
    EXPECT_NEAR(rig.object.GetTransform().LocalScale().x, 1.0877f, 1e-3f);
}

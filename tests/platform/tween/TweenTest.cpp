/*
 * Pins down tweens by moving one transform and reading its x after each frame. The fixture's world
 * advances 0.25 s a step, so the positions of a linear tween can be worked out by hand and listed
 * frame by frame. Callbacks append characters to one shared string, which shows how often and in
 * what order they ran. The ease functions are checked without the fixture, by direct evaluation.
 */
#include "platform/tween.h"

#include "core/DeferredCallExtensions.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorMatchers.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class TweenTest : public testing::Test {
protected:
    float X() const { return transform.Position().x; }
    Tween LinearX(float end, float duration) { return Tweens::MoveX(transform, end, duration).SetEase(Ease::Linear); }
    Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    // Steps once before each reading, so the length of the list is also the number of frames that
    // pass. A repeated last value shows that the position has settled.
    void ExpectXs(const std::vector<float>& expected) {
        std::vector<float> xs;
        while (xs.size() < expected.size()) {
            world.Step();
            xs.push_back(X());
        }
        EXPECT_THAT(xs, Pointwise(FloatNear(1e-4f), expected));
    }

    // Must stay above the transform: members are initialised in declaration order, and the target
    // is created in this world.
    TestWorld world{0.25};
    Transform& transform = SceneObject::Create("target").GetTransform();
    std::string notes;
};

}  // namespace

TEST(Ease, MatchesItsPinnedValuesAndIsContinuous) {
    struct Case {
        Ease in;
        float inAtHalf, outAtHalf, inOutAtQuarter;
    };
    const Case cases[] = {
        {Ease::InSine, 0.2929f, 0.7071f, 0.1464f},   {Ease::InQuad, 0.25f, 0.75f, 0.125f},
        {Ease::InCubic, 0.125f, 0.875f, 0.0625f},    {Ease::InQuart, 0.0625f, 0.9375f, 0.0313f},
        {Ease::InQuint, 0.0313f, 0.9688f, 0.0156f},  {Ease::InExpo, 0.0313f, 0.9688f, 0.0156f},
        {Ease::InCirc, 0.1340f, 0.8660f, 0.0670f},   {Ease::InElastic, -0.0156f, 1.0156f, 0.0120f},
        {Ease::InBack, -0.0877f, 1.0877f, -0.0997f}, {Ease::InBounce, 0.2344f, 0.7656f, 0.1172f},
    };
    for (const Case& c : cases) {
        // Relies on the enum keeping the In, Out and InOut forms of a family next to each other,
        // in that order.
        const int in = static_cast<int>(c.in);
        EXPECT_NEAR(EvaluateEase(c.in, 0.5f), c.inAtHalf, 1e-4f) << in;
        EXPECT_NEAR(EvaluateEase(Ease{in + 1}, 0.5f), c.outAtHalf, 1e-4f) << in;
        EXPECT_NEAR(EvaluateEase(Ease{in + 2}, 0.25f), c.inOutAtQuarter, 1e-4f) << in;
    }
    constexpr int Samples = 20000;
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float previous = 0.0f;
        for (int i = 0; i <= Samples; ++i) {
            const float value = EvaluateEase(Ease{ease}, static_cast<float>(i) / Samples);
            // The bound leaves room for the steepest curve: InCirc climbs by about sqrt(2 / 20000)
            // = 0.01 in its last sample. The first pass compares with 0, so it also checks the
            // start.
            ASSERT_NEAR(value, previous, 0.011f) << "ease " << ease << " at sample " << i;
            previous = value;
        }
        EXPECT_EQ(previous, 1.0f);
    }
}

TEST_F(TweenTest, TakesItsStartOnceAfterItsDelayAndWritesOnlyItsAxis) {
    const Tween tween = LinearX(4, 0.5f).SetDelay(0.5f).SetAutoKill(false);
    world.Step();
    // Moved while the delay still runs. The start is read when the delay ends, so the tween goes
    // 2, 3, 4 instead of counting from 0.
    transform.SetPosition({2, 7});
    ExpectXs({2, 3, 4, 4});
    EXPECT_TRUE(tween.IsActive() && !tween.IsPlaying());

    transform.SetPosition({100, 8});
    // Runs the delay again but keeps the start of 2 taken the first time, so the 100 is
    // overwritten. The y of 8 set from outside survives.
    tween.Restart();
    ExpectXs({2, 2, 3, 4});
    EXPECT_THAT(transform.Position(), IsAt(4, 8));
}

TEST_F(TweenTest, LoopsAsItsLoopTypeSays) {
    // Two steps make one loop. A frame on a loop boundary already shows the start of the next
    // loop, hence the 0 in Restart; the end value 2 appears there after the last loop only.
    const std::pair<LoopType, std::vector<float>> cases[] = {
        {LoopType::Restart, {1, 0, 1, 0, 1, 2, 2}},
        {LoopType::Yoyo, {1, 2, 1, 0, 1, 2, 2}},
        {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 6}},
    };
    for (const auto& [type, xs] : cases) {
        notes.clear();
        LinearX(2, 0.5f)
            .From(0)
            .SetLoops(3, type)
            .OnStart(Note('<'))
            .OnStepComplete(Note('s'))
            .OnComplete(Note('c'))
            .OnKill(Note('>'));
        ExpectXs(xs);
        EXPECT_EQ(notes, "<sssc>");
    }
}

TEST_F(TweenTest, ACurveIsNotClampedAndDecidesWhereTheTweenEnds) {
    // The curve's two time units are stretched over the one second. Halfway its value of 2 gives 2
    // * 10 = 20, and its last key of 0 leaves x at 0, not at 10.
    Tweens::MoveX(transform, 10, 1.0f).SetEase(AnimationCurve{{0, 0}, {1, 2}, {2, 0}});
    ExpectXs({10, 20, 10, 0});
}

TEST_F(TweenTest, RotatesAsItsModeSays) {
    struct Case {
        RotateMode mode;
        float halfWay;
    };
    // The start of -10 counts as 350 in the last two modes: halfway from 350 to 10 is 180, and 350
    // plus half of 10 is 355.
    for (const Case c :
         {Case{RotateMode::Shortest, 0}, Case{RotateMode::Beyond360, 180}, Case{RotateMode::Relative, 355}}) {
        transform.SetEulerAngles({0, 0, -10});
        const Tween tween = Tweens::Rotate(transform, {0, 0, 10}, 1.0f, c.mode).SetEase(Ease::Linear);
        tween.Goto(0.5f);
        EXPECT_NEAR(transform.EulerAngles().z, c.halfWay, 1e-3f);
        tween.Kill();
    }
}

TEST_F(TweenTest, EndsInTheSameFrameAsAWaitOfItsLength) {
    int tweenEnd = 0, waitEnd = 0;
    // Starting both in one callback gives them the same first frame. That is frame 1, and 0.7 s at
    // 60 frames a second adds 42, which makes 43.
    DeferredCallExtensions::InvokeNextFrame(&transform, [&] {
        LinearX(1, 0.7f).OnComplete([&] { tweenEnd = world.FrameCount(); });
        DeferredCallExtensions::Invoke(&transform, 0.7f, [&] { waitEnd = world.FrameCount(); });
    });
    for (int i = 0; i < 60; ++i) world.StepBy(1.0 / 60.0);
    EXPECT_EQ(tweenEnd, 43);
    EXPECT_EQ(waitEnd, 43);
}

TEST_F(TweenTest, PausesAndKeepsToItsOwnClock) {
    const Tween tween = LinearX(4, 1.0f).SetUnscaledTime();
    Tweens::DelayedCall(0.25f, Note('x'));
    Time::SetTimeScale(0.0f);
    ExpectXs({1});
    tween.Pause();
    ExpectXs({1, 1});
    tween.Play();
    ExpectXs({2, 3});
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, KillAndCompleteReachExactlyTheirTarget) {
    auto& other = transform.Object().AddComponent<Component>();
    int number = 0;
    const Tween counting = Tweens::Int(&other, 0, 7, 1.0f, [&](int value) { number = value; }).OnComplete(Note('c'));
    const Tween endless = Tweens::Scale(transform, 2.0f, 1.0f).SetLoops(-1);
    const Tween moving = LinearX(4, 1.0f).SetDelay(3.0f);

    // The delayed move jumps to its end at once. The endless tween has no end to reach and stays
    // active, and the counter belongs to another target on the same object.
    Tweens::Complete(transform);
    EXPECT_EQ(X(), 4);
    EXPECT_TRUE(endless.IsActive() && counting.IsActive() && !moving.IsActive());
    Tweens::Kill(transform);
    EXPECT_FALSE(endless.IsActive());

    world.Step();
    // No ease was set, and the default one is ahead of linear here: linear would have reached only
    // 7 * 0.25 = 1.75.
    EXPECT_EQ(number, 3);
    counting.Kill(true);
    // The handle is dead after the kill, so this must neither count again nor add a second mark.
    counting.Restart();
    world.Step();
    EXPECT_EQ(number, 7);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, RunsOnAnInactiveTargetAndDiesSilentlyWithADestroyedOne) {
    const Tween tween = LinearX(4, 1.0f).OnComplete(Note('c')).OnKill(Note('k'));
    const Tween sequence = Tweens::NewSequence().Append(Tweens::Scale(transform, 2.0f, 1.0f)).AppendCallback(Note('s'));
    transform.Object().SetActive(false);
    ExpectXs({1});
    Destroy(transform.Object());
    // Two seconds outlast both tweens, so a callback that survived the target would have left its
    // mark.
    world.Step(8);
    EXPECT_FALSE(tween.IsActive() || sequence.IsActive());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayControlTheirOwnTween) {
    const Tween again = LinearX(2, 0.5f);
    again.OnComplete([&] {
        notes += 'c';
        // The first completion puts x back to 0 within the same frame. The second finds two
        // characters and lets the tween end.
        if (notes.size() < 2) again.Restart();
    });
    ExpectXs({1, 0, 1, 2, 2});
    EXPECT_FALSE(again.IsActive());

    const Tween cut = LinearX(6, 1.0f).OnComplete(Note('x'));
    // The first update has already written 2 + 4 * 0.25 = 3, and x stays there without a
    // completion mark.
    cut.OnUpdate([&] { cut.Kill(); });
    ExpectXs({3, 3});

    const Tween hurried = LinearX(7, 1.0f).OnComplete(Note('h'));
    hurried.OnUpdate([&] { hurried.Complete(); });
    ExpectXs({7, 7});
    EXPECT_EQ(notes, "cch");
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTimeOrderInEveryLoop) {
    Tweens::NewSequence()
        .AppendCallback(Note('a'))
        .Append(LinearX(2, 0.5f))
        .Join(Tweens::MoveY(transform, 1, 0.25f).OnComplete(Note('y')))
        .AppendInterval(0.25f)
        .Append(LinearX(6, 0.5f).OnComplete(Note('z')))
        .InsertCallback(0.6f, Note('i'))
        .SetLoops(2)
        .OnComplete(Note('.'));
    // One loop lasts 0.5 + 0.25 + 0.5 = 1.25 s, or five steps, so the fifth value is already the
    // next loop's 0. The callback at 0.6 s was added last but runs before the final move ends.
    ExpectXs({1, 2, 2, 4, 0, 1, 2, 2, 4, 6, 6});
    EXPECT_EQ(notes, "ayizayiz.");
}

TEST_F(TweenTest, ASequencePlaysBackwardsInAYoyoAndSkipsNothingInALongFrame) {
    const auto build = [&] {
        return Tweens::NewSequence().Append(LinearX(2, 0.5f)).AppendCallback(Note('m')).Append(LinearX(6, 0.5f));
    };
    build().SetLoops(2, LoopType::Yoyo);
    ExpectXs({1, 2, 4, 6, 4, 2, 1, 0});

    build().OnComplete(Note('.'));
    world.StepBy(10.0);
    EXPECT_EQ(X(), 6);
    // The callback's place is crossed three times, but the yoyo's way back leaves no mark. The
    // single 10 s frame still runs it before completing.
    EXPECT_EQ(notes, "mm.");
}
